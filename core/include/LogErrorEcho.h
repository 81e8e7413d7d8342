// Errors logged by any library also written to standard error, for programs whose user must see them.
#pragma once

namespace ns_zarn {

// While on, every error and fatal error logged through VeltaneLogSystem (any
// logger, configured or not) is also written to standard error as one line
// "<logger>: <message>", and so is every warning whose logger has no log file
// (VeltaneLogSystem::LogsIntoFile), each wording once and MAX_SAID_WARNINGS of them in
// all; the loggers' own console and files stay as configured, and without
// "Log/LogConfig.json" nothing else is logged. A line logged through
// VeltaneLogSystem::LogOrSay (a refused file of a game) goes to one place only,
// its logger's file or standard error, echo or not. Off at first: a program
// turns it on at its start, before it builds the engine (the players do, so that a
// designer sees why a game fails without setting up logging).
void EchoLoggedErrorsToStandardError(bool on);

// Warnings said on standard error for want of a log file: a game that repeats a
// warning in every frame must not fill the disk its error output goes to.
inline constexpr int MAX_SAID_WARNINGS = 100;

} // namespace ns_zarn
