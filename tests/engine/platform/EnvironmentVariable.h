#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets an environment variable for the life of the object, or clears it for a null value, and then puts back what
/// was there before, so that one test's setting never reaches the next.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name))
            _old = old;
        Set(value);
    }
    ~EnvironmentVariable() { Set(_old ? _old->c_str() : nullptr); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void Set(const char* value) { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _old;
};
