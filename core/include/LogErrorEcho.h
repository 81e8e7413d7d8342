// Errors logged by any library also written to standard error, for programs whose user must see them.
#pragma once

namespace ns_zarn {

// While on, every error and fatal error logged through VeltaneLogSystem (any
// logger, configured or not) is also written to standard error as one line
// "<logger>: <message>"; the loggers' own console and files stay as configured, and
// without "Log/LogConfig.json" nothing else is logged. An error logged through
// VeltaneLogSystem::LogErrorOrSay (a refused file of a game) goes to one place only,
// its logger's file or standard error, echo or not. Off at first: a program
// turns it on at its start, before it builds the engine (the game player does, so
// that a designer sees why a game fails without setting up logging).
void EchoLoggedErrorsToStandardError(bool on);

} // namespace ns_zarn
