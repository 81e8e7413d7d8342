// How the main window's width is shared between its three panel areas.
#include "workspacesplit.h"

#include <QtGlobal>

namespace ns_zarn {

QList<int> workspaceSplit(int windowWidth, int splitterSpace, int leftWanted, int rightWanted)
{
    const int eighth = windowWidth / 8;
    const int left = qMax(eighth, leftWanted);
    const int right = qMax(2 * eighth, rightWanted);
    const bool wantMore = left > eighth || right > 2 * eighth;
    if (!wantMore || windowWidth - left - right < windowWidth / 2)
        return {eighth, 5 * eighth, 2 * eighth};
    return {left, splitterSpace - left - right, right};
}

} // namespace ns_zarn
