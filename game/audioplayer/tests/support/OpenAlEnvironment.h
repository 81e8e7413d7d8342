// Chooses the OpenAL driver of a test program. OpenAL reads its drivers and its
// configuration once per process, at its first call, so a program registers this
// environment (before any test runs) and all its tests share the choice.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace ns_zarn::test {

class OpenAlEnvironment : public testing::Environment {
public:
    // drivers as for ALSOFT_DRIVERS; configPath, when not empty, an OpenAL
    // configuration file for the program.
    explicit OpenAlEnvironment(std::string drivers, std::string configPath = {})
        : m_Drivers(std::move(drivers)), m_ConfigPath(std::move(configPath))
    {
    }

    void SetUp() override
    {
        setenv("ALSOFT_DRIVERS", m_Drivers.c_str(), 1);
        if (!m_ConfigPath.empty())
            setenv("ALSOFT_CONF", m_ConfigPath.c_str(), 1);
    }

private:
    std::string m_Drivers;
    std::string m_ConfigPath;
};

} // namespace ns_zarn::test
