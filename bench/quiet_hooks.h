// Platform hooks for the benchmarks: every message box printed to stderr, counted and answered with
// OK, nothing else shown. A box during a case tells that the case failed.
#pragma once

#include "platform/hooks.h"

#include <cstdio>
#include <string>

class Bench_Quiet_Hooks : public Platform_Hooks {
public:
    int Boxes = 0;
    int Message_Box(const std::string& text, const std::string&, unsigned) override {
        ++Boxes;
        std::fprintf(stderr, "box: %s\n", text.c_str());
        return IDOK;
    }
    void Progress(int, const std::string&) override {}
    void Status_Text(const std::string&) override {}
    void Wait_Cursor(bool) override {}
    void Beep() override {}
    void Keep_Alive() override {}
};
