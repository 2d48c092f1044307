/*
 * The constructor records each variable's earlier value before changing it, and the destructor
 * replays that record backwards. The environment belongs to the whole process, so overlapping
 * objects must be destroyed in reverse order of construction.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Sets environment variables for as long as it lives ("NAME=value"; a bare "NAME" unsets
// it), for the programs a test starts meanwhile; then puts back what was there.
class EnvironmentSet
{
public:
    explicit EnvironmentSet(const std::vector<std::string>& variables)
    {
        for (const std::string& variable : variables)
        {
            const std::size_t equals = variable.find('=');
            const std::string key = variable.substr(0, equals);
            const char* before = std::getenv(key.c_str());
            // The value is copied because a later setenv may invalidate getenv's pointer; nullopt
            // keeps unset apart from set but empty.
            saved.emplace_back(key, before != nullptr ? std::optional<std::string>(before)
                                                      : std::nullopt);
            if (equals == std::string::npos)
            {
                unsetenv(key.c_str());
            }
            else
            {
                setenv(key.c_str(), variable.substr(equals + 1).c_str(), 1);
            }
        }
    }
    ~EnvironmentSet()
    {
        // With NAME=1 and NAME=2 in one list, the second entry saved 1, so going backwards
        // restores 1 and then the original.
        for (auto entry = saved.rbegin(); entry != saved.rend(); ++entry)
        {
            if (entry->second)
            {
                setenv(entry->first.c_str(), entry->second->c_str(), 1);
            }
            else
            {
                unsetenv(entry->first.c_str());
            }
        }
    }
    EnvironmentSet(const EnvironmentSet&) = delete;
    EnvironmentSet& operator=(const EnvironmentSet&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};
