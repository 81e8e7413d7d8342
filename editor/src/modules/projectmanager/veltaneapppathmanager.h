// The folders the editor remembers: the game project root of the last project.
#pragma once

#include <QObject>
#include <QString>

namespace ns_zarn {

class VeltaneAppPathManager : public QObject {
    Q_OBJECT

public:
    // The path kinds the manager answers; every other kind is an empty text.
    enum PathKind { GAME_PROJECT_ROOT_PATH = 6 };

    QString getPath(int kind) const;
    void setGameProjectRootPath(const QString& folder) { m_GameProjectRootPath = folder; }

private:
    QString m_GameProjectRootPath;
};

} // namespace ns_zarn
