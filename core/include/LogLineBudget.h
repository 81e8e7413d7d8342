// LogLineBudget: a bound on how many lines one kind of repeated message writes.
#pragma once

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
    int Lines() const { return m_Lines; }

private:
    int m_Lines;
    int m_Taken = 0;
};

} // namespace ns_zarn
