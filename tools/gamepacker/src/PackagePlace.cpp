// Refusing a package's place inside, or in the place of, the folders it is made from.
#include "PackagePlace.h"

#include "FailureWords.h"
#include "PackagePlaceRule.h"

namespace ns_zarn {

namespace fs = std::filesystem;

// Turns the verdict of JudgePackagePlace into a message: true only for FREE, while every other
// verdict sets error and falls through to false.
bool CheckPackagePlace(const PackageContents& contents, const fs::path& destination, std::string& error)
{
    // JudgePackagePlace tests the json folder first, then the project's folder, then the editor's,
    // and answers the first place that is not FREE.
    const PackagePlaceVerdict verdict = JudgePackagePlace(
        {contents.name, contents.editorFolder, contents.projectFolder, contents.jsonFolder}, destination);
    const fs::path package = destination / contents.name;
    // The UNRESOLVED and json verdicts also carry PROJECT, so guarded is built for them but never
    // used.
    const bool project = verdict.folder == GUARDED_FOLDER::PROJECT;
    const std::string guarded = project ? "the project's folder " + contents.projectFolder.string()
                                        : "the editor's folder " + contents.editorFolder.string();
    switch (verdict.place) {
    case PACKAGE_PLACE::FREE:
        return true;
    case PACKAGE_PLACE::UNRESOLVED:
        // verdict.failure holds the error number from resolving the destination with
        // fs::canonical.
        error =
            "the destination folder " + destination.string() + " cannot be resolved: " + FailureWords(verdict.failure);
        break;
    case PACKAGE_PLACE::IN_THE_JSON_FOLDER:
        error = "the destination folder " + destination.string() + " lies inside the game's json folder " +
                contents.jsonFolder.string() +
                ", which the pack copies: the package would be copied into itself; choose a folder outside the "
                "project";
        break;
    // The package's path is destination/name, judged by device and inode against each guarded
    // folder.
    case PACKAGE_PLACE::TAKES_THE_PLACE:
        error = "the package " + package.string() + " would take the place of " + guarded + ": choose another folder";
        break;
    case PACKAGE_PLACE::LIES_INSIDE:
        error = "the package " + package.string() + " would lie inside " + guarded + ": choose a folder outside it";
        break;
    case PACKAGE_PLACE::TAKES_A_HOLDER:
        error = "the package " + package.string() + " would take the place of a folder that holds " + guarded +
                ": choose another folder";
        break;
    }
    return false;
}

} // namespace ns_zarn
