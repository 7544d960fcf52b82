// Typed arrays: one-dimensional dynamic arrays with a count, a lower bound (the index of the first
// element, 1 unless the creator chose another) and storage of exactly count elements. A released
// array has no storage and count 0. Resizing keeps the leading elements (moved, not copied) and
// clears new ones; a request for the current count changes nothing; a count of 0 or less releases.
// Elements are indexed from the lower bound; positions (first, second, ...) count from 1.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/fatal.h"

// A fixed-length text element: L characters, blank-padded. The empty text is the character with
// code 0 followed by blanks; new and cleared elements hold it.
template <std::size_t L> struct Fixed_Text {
    static_assert(L >= 1);
    static constexpr std::size_t Length = L;
    char C[L];

    // Constant where it can be, so that module records of texts are made with the program, not at
    // its start.
    constexpr Fixed_Text() : C{} {
        for (std::size_t i = 1; i < L; ++i) C[i] = ' ';
    }
    explicit Fixed_Text(std::string_view text) { Set(text); }

    void Clear() {
        C[0] = '\0';
        std::memset(C + 1, ' ', L - 1);
    }
    // Stores the text blank-padded, cut to L characters without splitting a UTF-8 character.
    void Set(std::string_view text) {
        std::size_t n = std::min(text.size(), L);
        if (n < text.size()) {
            while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        }
        if (n == 0) {
            Clear(); // the empty text: NUL followed by blanks
            return;
        }
        std::memcpy(C, text.data(), n);
        std::memset(C + n, ' ', L - n);
    }
    // The text up to the first zero character, without trailing blanks.
    std::string_view View() const {
        std::size_t n = 0;
        while (n < L && C[n] != '\0') ++n;
        while (n > 0 && C[n - 1] == ' ') --n;
        return std::string_view(C, n);
    }
    bool operator==(const Fixed_Text& other) const { return std::memcmp(C, other.C, L) == 0; }
};

// Element kinds whose cleared value is all zero bytes and that need no constructor or destructor
// (numbers and plain records of them). Their storage comes from calloc and malloc: a large request is
// mapped fresh from the system and is zero already, so clearing it costs nothing until a page is
// first used, and room a list never reaches never takes memory.
template <class T>
inline constexpr bool Typed_Array_Plain_Element = std::is_trivially_default_constructible_v<T>&&
                                                      std::is_trivially_copyable_v<T>&&
                                                          std::is_trivially_destructible_v<T> &&
                                                  alignof(T) <= alignof(std::max_align_t);

// Releases a typed array's storage the way it was obtained.
template <class T> struct Typed_Array_Storage_Free {
    void operator()(T* data) const {
        if constexpr (Typed_Array_Plain_Element<T>)
            std::free(data);
        else
            delete[] data;
    }
};

template <class T> class Typed_Array {
    using Storage = std::unique_ptr<T[], Typed_Array_Storage_Free<T>>;

public:
    using Element = T;
    // The most elements a list holds: the byte size of any request fits an unsigned 32-bit number.
    static constexpr int Most_Count =
        static_cast<int>(std::min<std::uint64_t>(0xFFFFFFFFull / sizeof(T), 0x7FFFFFFF));

    Typed_Array() = default;
    Typed_Array(const Typed_Array& other) { *this = other; }
    Typed_Array(Typed_Array&& other) noexcept { Swap(other); }
    Typed_Array& operator=(const Typed_Array& other) {
        if (this == &other) return *this;
        if (other.count_ <= 0) {
            Free();
            return *this;
        }
        Storage data = New_Storage(other.count_, !Typed_Array_Plain_Element<T>);
        std::copy(other.data_.get(), other.data_.get() + other.count_, data.get());
        data_ = std::move(data);
        count_ = other.count_;
        lower_ = other.lower_;
        return *this;
    }
    Typed_Array& operator=(Typed_Array&& other) noexcept {
        if (this != &other) {
            Free();
            Swap(other);
        }
        return *this;
    }

    bool Allocated() const { return count_ > 0; }
    int Count() const { return count_; }
    int Lower() const { return lower_; }
    int Upper() const { return lower_ + count_ - 1; }

    T& operator()(int i) {
        assert(i >= lower_ && i < lower_ + count_);
        return data_[i - lower_];
    }
    const T& operator()(int i) const {
        assert(i >= lower_ && i < lower_ + count_);
        return data_[i - lower_];
    }
    // Pointer to element i, for passing a run of elements to a routine.
    T* At(int i) {
        assert(i >= lower_ && i <= lower_ + count_);
        return data_.get() + (i - lower_);
    }
    const T* At(int i) const {
        assert(i >= lower_ && i <= lower_ + count_);
        return data_.get() + (i - lower_);
    }
    T* Data() { return data_.get(); }
    const T* Data() const { return data_.get(); }
    T* begin() { return data_.get(); }
    T* end() { return data_.get() + count_; }
    const T* begin() const { return data_.get(); }
    const T* end() const { return data_.get() + count_; }

    void Free() {
        data_.reset();
        count_ = 0;
        lower_ = 1;
    }

    // n elements; the old contents are not kept (new elements are cleared).
    void Alloc(int n, std::optional<int> lower = std::nullopt) {
        if (count_ > 0 && count_ == n) return;
        if (n <= 0) {
            Free();
            return;
        }
        Storage data = New_Storage(n);
        lower_ = New_Lower(lower);
        data_ = std::move(data);
        count_ = n;
    }

    // n elements; the first min(old count, n) kept, the rest cleared.
    void Resize(int n, std::optional<int> lower = std::nullopt) {
        if (count_ > 0 && count_ == n) return;
        if (n <= 0) {
            Free();
            return;
        }
        Storage data = New_Storage(n);
        if (count_ > 0) {
            std::size_t kept = static_cast<std::size_t>(std::min(count_, n));
            std::move(data_.get(), data_.get() + kept, data.get());
        }
        lower_ = New_Lower(lower);
        data_ = std::move(data);
        count_ = n;
    }

    // As Resize, except that new elements are left unset: for element kinds without a constructor, and
    // for large lists whose every new element is written before it is read, so that their memory is
    // neither cleared twice nor touched before it is used.
    void Resize_Unset(int n, std::optional<int> lower = std::nullopt) {
        static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>);
        if (count_ > 0 && count_ == n) return;
        if (n <= 0) {
            Free();
            return;
        }
        Storage data = New_Storage(n, false);
        if (count_ > 0) {
            std::size_t kept = static_cast<std::size_t>(std::min(count_, n));
            std::copy(data_.get(), data_.get() + kept, data.get());
        }
        lower_ = New_Lower(lower);
        data_ = std::move(data);
        count_ = n;
    }

    // The first n elements kept in place, the count cut to n; the storage is kept as it is, so that
    // nothing is copied and the part past n, if never touched, costs no memory.
    void Truncate(int n) {
        if (n <= 0) {
            Free();
            return;
        }
        count_ = std::min(count_, n);
    }

    // Removes positions i to j (counted from 1), closing the gap. A range outside the array, or an
    // empty one, changes nothing; removing every element releases the array.
    void Delete(int i, int j) {
        if (count_ <= 0 || j < i || j > count_ || i < 1) return;
        int k = j - i + 1;
        if (count_ - k <= 0) {
            Free();
            return;
        }
        Storage data = New_Storage(count_ - k, !Typed_Array_Plain_Element<T>);
        std::size_t head = static_cast<std::size_t>(i - 1), tail = static_cast<std::size_t>(count_ - j);
        T* old = data_.get();
        for (std::size_t p = 0; p < head; ++p) data[p] = std::move(old[p]);
        for (std::size_t p = 0; p < tail; ++p) data[head + p] = std::move(old[j + p]);
        data_ = std::move(data);
        count_ -= k;
    }

    void Swap(Typed_Array& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(count_, other.count_);
        std::swap(lower_, other.lower_);
    }

private:
    // Storage of n elements, cleared or left unset.
    static Storage New_Storage(int n, bool cleared = true) {
        if (static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(Most_Count))
            Fatal_Stop("Out of memory (Typed_Array)");
        const auto count = static_cast<std::size_t>(n);
        if constexpr (Typed_Array_Plain_Element<T>) {
            void* data = cleared ? std::calloc(count, sizeof(T)) : std::malloc(count * sizeof(T));
            if (!data) Fatal_Stop("Out of memory (Typed_Array)");
            return Storage(static_cast<T*>(data));
        } else {
            try {
                return Storage(cleared ? new T[count]() : new T[count]);
            } catch (const std::bad_alloc&) {
                Fatal_Stop("Out of memory (Typed_Array)");
            }
        }
    }
    int New_Lower(const std::optional<int>& lower) const {
        if (lower) return *lower;
        return count_ > 0 ? lower_ : 1;
    }

    Storage data_;
    int count_ = 0;
    int lower_ = 1;
};

using Array_I1 = Typed_Array<std::int8_t>;
using Array_I2 = Typed_Array<std::int16_t>;
using Array_I4 = Typed_Array<std::int32_t>;
using Array_R4 = Typed_Array<float>;
using Array_R8 = Typed_Array<double>;
template <std::size_t L> using Array_Chr = Typed_Array<Fixed_Text<L>>;

// The named storage operations, one per element kind.
#define QUELM_ARRAY_STORAGE_OPS(SUFFIX)                                                                      \
    inline void Array_Free_##SUFFIX(Array_##SUFFIX& a) { a.Free(); }                                         \
    inline void Array_Alloc_##SUFFIX(Array_##SUFFIX& a, int n, std::optional<int> lower = std::nullopt) {    \
        a.Alloc(n, lower);                                                                                   \
    }                                                                                                        \
    inline void Array_Resize_##SUFFIX(Array_##SUFFIX& a, int n, std::optional<int> lower = std::nullopt) {   \
        a.Resize(n, lower);                                                                                  \
    }                                                                                                        \
    inline void Array_Delete_##SUFFIX(Array_##SUFFIX& a, int i, int j) { a.Delete(i, j); }

QUELM_ARRAY_STORAGE_OPS(I1)
QUELM_ARRAY_STORAGE_OPS(I2)
QUELM_ARRAY_STORAGE_OPS(I4)
QUELM_ARRAY_STORAGE_OPS(R4)
QUELM_ARRAY_STORAGE_OPS(R8)
#undef QUELM_ARRAY_STORAGE_OPS

template <std::size_t L> void Array_Free_Chr(Array_Chr<L>& a) { a.Free(); }
template <std::size_t L>
void Array_Alloc_Chr(Array_Chr<L>& a, int n, std::optional<int> lower = std::nullopt) {
    a.Alloc(n, lower);
}
template <std::size_t L>
void Array_Resize_Chr(Array_Chr<L>& a, int n, std::optional<int> lower = std::nullopt) {
    a.Resize(n, lower);
}
template <std::size_t L> void Array_Delete_Chr(Array_Chr<L>& a, int i, int j) { a.Delete(i, j); }
