/*
 * Turns a picture into a complete baseline JPEG, either in a caller's byte vector or in a file.
 * Both ways load the picture into the single global JPEG_Encoder record, have JPEG_Build_File lay
 * out the file in its Out buffer, and free the record on return. Because that record is shared,
 * only one picture can be in work at a time. The segment writers append at nOut, so the order of
 * their calls is the order of the bytes in the file.
 */
#include "export/jpeg_file.h"

#include "export/jpeg_encoder.h"
#include "export/jpeg_huffman.h"
#include "export/picture_capture.h"

#include <algorithm>
#include <new>

namespace {

constexpr char JPEG_ID_TEXT[] = "QUELM baseline JPEG encoder 1.0\r\n\r\n"
                                "Integer transform, optimised Huffman tables.";
static_assert(sizeof(JPEG_ID_TEXT) - 1 == 31 + 4 + 44, "the COM segment keeps its length");

// Does no bounds check: the caller must first have made room with JPEG_Out_Room.
void JPEG_Put(std::int32_t b) { JPEG_Encoder.Out[JPEG_Encoder.nOut++] = static_cast<std::uint8_t>(b); }
void JPEG_Put16(std::int32_t v) {
    JPEG_Put((v >> 8) & 0xFF);
    JPEG_Put(v & 0xFF);
}

// Frees the encoder's record on every way out of a picture.
struct JPEG_Free_At_Exit {
    ~JPEG_Free_At_Exit() { JPEG_Free(); }
};

// JPEG_Put16 keeps only the low 16 bits, so a side of 65536 would be written as 0.
constexpr std::int32_t JPEG_MAX_SIDE = 65535; // the frame header's 16-bit fields

} // namespace

std::string_view JPEG_Identification_Text() { return {JPEG_ID_TEXT, sizeof(JPEG_ID_TEXT) - 1}; }

void JPEG_Write_Marker(std::int32_t code) {
    JPEG_Out_Room(2);
    JPEG_Put(0xFF);
    JPEG_Put(code);
}

void JPEG_Write_APP0() {
    JPEG_Out_Room(18);
    for (std::int32_t b : {0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0})
        JPEG_Put(b);
}

void JPEG_Write_COM(std::string_view text) {
    if (text.empty()) return;
    JPEG_Out_Room(4 + static_cast<std::int64_t>(text.size()));
    JPEG_Put(0xFF);
    JPEG_Put(0xFE);
    // The length field counts its own two bytes but not the marker, so a text can have at most
    // 65533 bytes.
    JPEG_Put16(static_cast<std::int32_t>(text.size()) + 2);
    for (char c : text) JPEG_Put(static_cast<unsigned char>(c));
}

void JPEG_Write_DQT(std::int32_t start, std::int32_t t) {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    JPEG_Out_Room(std::int64_t{start} + 4 + 1 + 128 - J.nOut);
    // With nOut at start a new segment is opened; with nOut already past its four header bytes the
    // table joins the segment begun at start. The length stays 0 until it is patched below.
    if (J.nOut < start + 4) {
        J.nOut = start;
        for (std::int32_t b : {0xFF, 0xDB, 0, 0}) JPEG_Put(b);
    }
    const JPEG_Quant_Table& q = J.Quant[t];
    bool wide = false;
    for (std::int16_t v : q.Value) wide = wide || v > 255;
    // The high four bits give the value size, the low four the table number: table 1 gives 0x01
    // with byte values and 0x11 with 16-bit ones.
    JPEG_Put(wide ? 0x10 + t : t);
    for (std::int16_t v : q.Value) {
        if (wide) JPEG_Put((v >> 8) & 0xFF);
        JPEG_Put(v & 0xFF);
    }
    // Measured from start, so it covers every table in the segment. One table of byte values gives
    // 2 + 1 + 64 = 67.
    const std::int32_t length = J.nOut - start - 2;
    J.Out[start + 2] = static_cast<std::uint8_t>(length >> 8);
    J.Out[start + 3] = static_cast<std::uint8_t>(length & 0xFF);
}

void JPEG_Write_SOF(std::int32_t code) {
    const JPEG_Encoder_Record& J = JPEG_Encoder;
    JPEG_Out_Room(10 + 3 * std::int64_t{J.nComp});
    JPEG_Put(0xFF);
    JPEG_Put(code);
    JPEG_Put16(8 + 3 * J.nComp);
    JPEG_Put(J.Precision);
    JPEG_Put16(J.Height);
    JPEG_Put16(J.Width);
    JPEG_Put(J.nComp);
    // Walks all of Comp, while the room and the length come from nComp, so the two must agree.
    // Three components give a length of 17.
    for (const JPEG_Component& c : J.Comp) {
        JPEG_Put(c.ID);
        JPEG_Put(c.H * 16 + c.V);
        JPEG_Put(c.TQ);
    }
}

void JPEG_Build_File() {
    JPEG_Encoder_Record& J = JPEG_Encoder;
    std::vector<std::int32_t> components(J.nComp), dc_tables(J.nComp), ac_tables(J.nComp);
    for (std::int32_t i = 0; i < J.nComp; ++i) {
        components[i] = i;
        // Component 0 has table pair 0 to itself; all others share pair 1.
        dc_tables[i] = ac_tables[i] = i == 0 ? 0 : 1;
    }
    const std::int32_t last = J.nComp - 1;
    // Must precede the DHT segments and the scans: it builds the Huffman tables and keeps the
    // counted symbols for JPEG_Write_Scans.
    const std::int32_t estimate = JPEG_Optimize_Huffman(components, dc_tables, ac_tables, 0, last);
    // Drops the old buffer first, so the resize has no old bytes to copy. An estimate of 160000
    // then asks for 160000 + 10000 + 4096 = 174096 bytes.
    JPEG_Bytes().swap(J.Out);
    // The estimate leaves out the headers and the zero bytes after coded 0xFF bytes; the coder makes
    // room where these need more (a growth copies the file so far, so a little more is asked). Out
    // stays within what nOut counts, so that the coder's room check sees every byte of it.
    J.Out.resize(static_cast<std::size_t>(
        std::min(JPEG_MOST_OUT, std::int64_t{estimate} + std::int64_t{estimate} / 16 + 4096)));
    J.nOut = 0;
    JPEG_Write_Marker(0xD8);
    JPEG_Write_APP0();
    JPEG_Write_COM(JPEG_Identification_Text());
    JPEG_Write_DQT(J.nOut, 0);
    if (J.nComp > 1) JPEG_Write_DQT(J.nOut, 1);
    JPEG_Write_SOF(0xC0);
    JPEG_Write_DHT(J.nOut, 0, 0);
    JPEG_Write_DHT(J.nOut, 0, 1);
    if (J.nComp > 1) {
        JPEG_Write_DHT(J.nOut, 1, 0);
        JPEG_Write_DHT(J.nOut, 1, 1);
    }
    // Takes the same lists and range as the counting pass; with others the kept symbols would not
    // be used.
    JPEG_Write_Scans(components, dc_tables, ac_tables, 0, last);
    JPEG_Write_Marker(0xD9);
}

void JPEG_Write_File(Replacing_File& file, int& status) {
    JPEG_Build_File();
    const JPEG_Encoder_Record& J = JPEG_Encoder;
    // Out is usually larger than the file, so nOut sets the length.
    status = file.Write(std::string_view(reinterpret_cast<const char*>(J.Out.data()), J.nOut));
}

namespace {

// Checks the picture and loads it into the encoder configured for every picture of the program:
// three components, every sampling factor 1, quality 92. 0, or -1 when the picture is refused.
// Throws std::bad_alloc when memory runs out.
int JPEG_Load_Picture(const Picture_Buffer& picture, std::int32_t progress) {
    if (!Picture_Capture_Check(picture)) return -1;
    if (picture.Width > JPEG_MAX_SIDE || picture.Height > JPEG_MAX_SIDE) return -1;
    JPEG_Free();
    JPEG_Init_Tables();
    JPEG_Set_Components(1, 1, 1, 1, 1, 1);
    JPEG_Set_Quality(92);
    std::int32_t w = picture.Width, h = picture.Height;
    JPEG_Load_Bitmap(progress, picture, w, h);
    return 0;
}

} // namespace

int JPEG_Encode_Picture(const Picture_Buffer& picture, std::int32_t progress,
                        std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    // Declared outside the try block, so the record is freed only after the bytes have been copied
    // out or the exception handled.
    JPEG_Free_At_Exit free_at_exit;
    try {
        if (JPEG_Load_Picture(picture, progress) != 0) return -1;
        JPEG_Build_File();
        const JPEG_Encoder_Record& J = JPEG_Encoder;
        bytes.assign(J.Out.begin(), J.Out.begin() + J.nOut);
    } catch (const std::bad_alloc&) {
        bytes.clear();
        return -1;
    }
    return 0;
}

int JPEG_Save_DC(Replacing_File& file, std::int32_t progress, const Picture_Buffer& picture) {
    JPEG_Free_At_Exit free_at_exit;
    int status = 0;
    try {
        if (JPEG_Load_Picture(picture, progress) != 0) return -1;
        // The build finishes before the write starts, so running out of memory while building
        // leaves the file unwritten.
        JPEG_Write_File(file, status);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return status;
}
