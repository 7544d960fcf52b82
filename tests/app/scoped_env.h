// Sets an environment variable for the life of a scope (nullptr unsets it) and puts the old value
// back afterwards.
#pragma once

#include <cstdlib>
#include <string>

class Scoped_Env {
public:
    Scoped_Env(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (old) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    Scoped_Env(const char* name, const std::string& value) : Scoped_Env(name, value.c_str()) {}
    ~Scoped_Env() {
        if (had_)
            ::setenv(name_.c_str(), old_.c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    Scoped_Env(const Scoped_Env&) = delete;
    Scoped_Env& operator=(const Scoped_Env&) = delete;

private:
    std::string name_;
    std::string old_;
    bool had_ = false;
};
