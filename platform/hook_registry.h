// The hooks and sinks through which the core reaches the program (dialogs, windows, panes, the
// message box): each module that declares one registers it here under the name of the routine that
// installs it, with the question whether it is installed (every part of it, for a record of
// several) and how it is emptied again. The registrations are made when the program loads, before
// anything runs, so the list is whole from the start. The program installs every hook in one place
// at start; its wiring test walks this list and names any hook left empty.
//
// An observer is told of something the core did and asks nothing of the user interface; the
// program lists the ones it follows nothing through beside its wiring.
#pragma once

#include <vector>

enum class Hook_Kind { Hook, Observer };

class Hook_Registration {
public:
    Hook_Registration(const char* name, bool (*installed)(), void (*empty)(), Hook_Kind kind = Hook_Kind::Hook);
    ~Hook_Registration();
    Hook_Registration(const Hook_Registration&) = delete;
    Hook_Registration& operator=(const Hook_Registration&) = delete;

    const char* Name() const { return name_; }
    bool Installed() const { return installed_(); }
    void Empty() const { empty_(); }
    Hook_Kind Kind() const { return kind_; }

private:
    const char* name_;
    bool (*installed_)();
    void (*empty_)();
    Hook_Kind kind_;
};

// Every registered hook, in the order of registration.
std::vector<const Hook_Registration*> Hook_Registrations();

// Empties every registered hook, as before the program's wiring: for a test that installed it.
void Hook_Registrations_Empty();

// Whether every function given is set: the question of a hook made of several functions.
template <class... Function> bool Hooks_Set(const Function&... f) { return (static_cast<bool>(f) && ...); }
