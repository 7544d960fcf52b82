// A fresh post-processing record in English whose refreshes (Pst_Update) are recorded by mode, for
// the tests of what the pane's rules ask of the display.
#pragma once

#include "model/module_init.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

class Post_Update_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PST(0);
        Language_Index = LANGUAGE_ENGLISH;
        Post_Service_Hooks hooks;
        hooks.Update = [this](char mode) { updates.push_back(mode); };
        saved_ = Set_Post_Service_Hooks(std::move(hooks));
    }
    void TearDown() override {
        Set_Post_Service_Hooks(saved_);
        Init_Module_PST(0);
        Language_Index = LANGUAGE_ENGLISH;
    }

    std::string updates; // the modes of the refreshes asked for, in order

private:
    Post_Service_Hooks saved_;
};
