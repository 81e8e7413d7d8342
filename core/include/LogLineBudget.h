// LogLineBudget: a bound on how many lines one kind of repeated message writes.
#pragma once

#include <mutex>
#include <string>
#include <unordered_set>

namespace ns_zarn {

// A script or a page that repeats a refused call in a loop would otherwise write a
// line each time, without end, until the disk is full. The first lines are written;
// the first one past the bound gives way to one line saying that later ones are not
// written; then nothing. Not locked: each user keeps its own budget per thread or
// per object.
class LogLineBudget {
public:
    enum class TURN { WRITE, SAY_SILENCE, SILENT };

    explicit constexpr LogLineBudget(int lines) : m_Lines(lines) {}

    // What to do with the next line.
    TURN Take()
    {
        if (m_Taken > m_Lines)
            return TURN::SILENT;
        return ++m_Taken <= m_Lines ? TURN::WRITE : TURN::SAY_SILENCE;
    }
    // Starts the count again.
    void Restart() { m_Taken = 0; }

private:
    int m_Lines;
    int m_Taken = 0;
};

// A budget of lines that each name one thing (a refused file, a refused address): a
// thing asked for again, every frame say, is named once; SILENT for a name already
// written. Not locked, as the budget.
class NamedOnce {
public:
    explicit NamedOnce(int names) : m_Budget(names) {}

    LogLineBudget::TURN Take(const std::string& name)
    {
        if (m_Named.count(name) != 0)
            return LogLineBudget::TURN::SILENT;
        const LogLineBudget::TURN turn = m_Budget.Take();
        if (turn == LogLineBudget::TURN::WRITE)
            m_Named.insert(name);
        return turn;
    }
    // Names everything afresh.
    void Restart()
    {
        m_Named.clear();
        m_Budget.Restart();
    }

private:
    LogLineBudget m_Budget;
    std::unordered_set<std::string> m_Named;
};

// NamedOnce for users on several threads: the names a library says once for the
// whole process (a refused file, a failed write that a game repeats).
class LockedNamedOnce {
public:
    explicit LockedNamedOnce(int names) : m_Names(names) {}

    LogLineBudget::TURN Take(const std::string& name)
    {
        const std::lock_guard<std::mutex> guard(m_Lock);
        return m_Names.Take(name);
    }
    void Restart()
    {
        const std::lock_guard<std::mutex> guard(m_Lock);
        m_Names.Restart();
    }

private:
    std::mutex m_Lock;
    NamedOnce m_Names;
};

} // namespace ns_zarn
