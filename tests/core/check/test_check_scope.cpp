/*
 * Checks which systems SystemsToCheck picks for each kind of tree selection, in a project of two
 * systems added with 141, one with 201, and a print copy of the first. Raw selections give the raw
 * systems under them. Print copies, the print list and an id with no system give an empty list.
 */
#include <gtest/gtest.h>

#include "check/check_scope.h"
#include "project/family_table.h"
#include "project/project.h"

using namespace vexal;

// Two cold-water systems and a sewage system; a print copy of the first.
TEST(CheckScope, ASelectionChecksItsRawSystems) {
    Project p;
    const int gs1 = p.AddSystem(141), gs2 = p.AddSystem(141), ps = p.AddSystem(201);
    // The copy gets its own nonzero id, which the "a print copy" case selects.
    const int copy = p.AddToPrintList(gs1);
    ASSERT_NE(copy, 0);
    const Folder gsFolder = Project::FolderOf(p.Find(gs1)->Code());
    const Folder psFolder = Project::FolderOf(p.Find(ps)->Code());
    // The two folder cases only tell the systems apart if the kinds land in different folders.
    ASSERT_NE(gsFolder, psFolder);
    const struct {
        const char* what;
        TreeSelection selection;
        std::vector<int> want;
    } cases[] = {
        {"a raw system", {TreeItemKind::System, Folder::GS, gs2}, {gs2}},
        {"the project", {TreeItemKind::None, Folder::GS, 0}, {gs1, gs2, ps}},
        {"原始数据", {TreeItemKind::CategoryRaw, Folder::GS, 0}, {gs1, gs2, ps}},
        {"the supply folder", {TreeItemKind::Folder, gsFolder, 0}, {gs1, gs2}},
        {"the sewage folder", {TreeItemKind::Folder, psFolder, 0}, {ps}},
        {"a print copy", {TreeItemKind::System, Folder::GS, copy}, {}},
        {"the print list", {TreeItemKind::CategoryPrint, Folder::GS, 0}, {}},
        {"a system that is gone", {TreeItemKind::System, Folder::GS, 999}, {}},
    };
    // Each expected list is in the order the systems were added.
    for (const auto& c : cases) EXPECT_EQ(SystemsToCheck(p, c.selection), c.want) << c.what;
}
