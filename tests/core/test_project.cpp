/*
 * Tests Project, the container of system nodes: adding raw systems, computing them into result
 * nodes, making print copies, deleting by kind or folder, and saving and reopening. ComputingGS3
 * takes over a node's data so Project::Compute has a calculator whose outcome a test can control,
 * and each successful run leaves a numbered row that tells results apart. Most steps depend on
 * which node is current, so tests call SetCurrent before Compute. Names flattens the node list to
 * "code:name" strings, so one comparison checks order, codes and names together.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "families/gs3/gs3_manage_data.h"
#include "project/project.h"

using namespace vexal;

namespace {

// Stands in for a calculator: every compute succeeds with one result row
// carrying a counter, so tests can tell results apart.
class ComputingGS3 : public CGS3ManageData {
public:
    // On failure it sets the error and returns false, leaving m_resultRows as they were. On
    // success it replaces all result rows with one row whose cell 1 holds the run count, so the
    // fourth run writes "4".
    bool Compute(std::string& error) override {
        if (fail) {
            error = "第 1 行: 前编号不能为空!";
            return false;
        }
        SegmentRow r;
        r.row = 1;
        r.cells.Set(1, std::to_string(++runs));
        m_resultRows = {r};
        return true;
    }
    bool fail = false;
    int runs = 0;
};

// Swaps the node's data for a ComputingGS3 that carries the node's current name, which result
// names are built from. The id must name an existing node. The returned reference stays valid
// after the move, because the node now owns that same object.
ComputingGS3& MakeComputable(Project& p, int id) {
    SystemNode* n = p.Find(id);
    auto d = std::make_unique<ComputingGS3>();
    d->m_strSystemName = n->Name();
    ComputingGS3& ref = *d;
    n->data = std::move(d);
    return ref;
}

// The output follows Nodes() order, so a comparison against a literal list also checks where each
// node was placed.
std::vector<std::string> Names(const Project& p) {
    std::vector<std::string> out;
    for (const auto& n : p.Nodes()) out.push_back(std::to_string(n->Code()) + ":" + n->Name());
    return out;
}

}  // namespace

TEST(Project, NewProjectTitleAndAdding) {
    Project p;
    EXPECT_EQ(p.Title(), "溪岚辅助计算(给排水) V1.21 - [无标题]");
    int a = p.AddSystem(141), b = p.AddSystem(121);
    EXPECT_EQ(p.Title(), "溪岚辅助计算(给排水) V1.21 - [无标题 *]");
    EXPECT_EQ(Names(p), (std::vector<std::string>{"141:给水系统一", "121:给水系统一"}));
    EXPECT_EQ(Project::FolderOf(p.Find(a)->Code()), Folder::GS);
    EXPECT_EQ(Project::FolderOf(p.Find(b)->Code()), Folder::GS);
    EXPECT_EQ(p.CurrentId(), b);
    EXPECT_EQ(p.AddSystem(142), 0) << "only raw-data codes can be added";
    EXPECT_EQ(p.AddSystem(999), 0);
}

TEST(Project, FormIsStoredIntoThePreviousSystem) {
    Project p;
    std::vector<std::string> stored;
    // The hook receives the system that was current before a new one is added. The first AddSystem
    // has no previous system, so nothing is stored yet.
    p.takeFromForm = [&](CManageData& d) { stored.push_back(d.m_strSystemName); };
    int a = p.AddSystem(201);
    EXPECT_TRUE(stored.empty());
    p.Rename(a, "甲");
    p.AddSystem(141);
    EXPECT_EQ(stored, std::vector<std::string>{"甲"});
}

TEST(Project, DeleteMovesCurrentToTheNeighbour) {
    Project p;
    int a = p.AddSystem(141), b = p.AddSystem(201), c = p.AddSystem(401);
    p.SetCurrent(b);
    p.DeleteSystem(b);
    EXPECT_EQ(p.CurrentId(), a) << "the node before it";
    p.DeleteSystem(a);
    EXPECT_EQ(p.CurrentId(), c) << "the node after the head";
    p.DeleteSystem(c);
    EXPECT_EQ(p.CurrentId(), 0);
    EXPECT_TRUE(p.Nodes().empty());
}

TEST(Project, ComputeNamesResultsAndAddsOrReplaces) {
    Project p;
    int id = p.AddSystem(141);
    MakeComputable(p, id);
    std::string error;
    // With replace off, each run appends one more result node. The result becomes current after
    // each run, so the source has to be made current again every time.
    for (int i = 0; i < 3; ++i) {
        p.SetCurrent(id);
        ASSERT_NE(p.Compute(false, error), 0) << error;
    }
    EXPECT_EQ(Names(p), (std::vector<std::string>{"141:给水系统一", "142:给水-给水系统一",
                                                  "142:给水-给水系统一", "142:给水-给水系统一"}));

    // Replace mode removes only the last result of this source.
    p.SetCurrent(id);
    // The run count reaches 4 while the node count stays at 4: only the third result was swapped
    // out, and the second still reads "2".
    int newest = p.Compute(true, error);
    ASSERT_NE(newest, 0);
    EXPECT_EQ(p.Nodes().size(), 4u);
    EXPECT_EQ(p.CurrentId(), newest);
    EXPECT_EQ(p.Find(newest)->data->m_resultRows[0].cells[1], "4");
    EXPECT_EQ(p.Nodes()[2]->data->m_resultRows[0].cells[1], "2") << "older results stay";
}

TEST(Project, RenamedSourceStillReplacesItsResult) {
    Project p;
    int id = p.AddSystem(141);
    MakeComputable(p, id);
    int other = p.AddSystem(141);
    MakeComputable(p, other);
    std::string error;
    p.SetCurrent(id);
    p.Compute(true, error);
    p.SetCurrent(other);
    p.Compute(true, error);
    // The source is renamed after its result exists, so finding that result by its old name
    // "给水-给水系统一" would fail. The replace still removes it, via sourceId, and appends "给水-二号楼" at
    // the end.
    p.Rename(id, "二号楼");
    p.SetCurrent(id);
    int r = p.Compute(true, error);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"141:二号楼", "141:给水系统一",
                                                  "142:给水-给水系统一", "142:给水-二号楼"}));
    EXPECT_EQ(p.Find(r)->sourceId, id);
    EXPECT_EQ(p.Find(r)->data->m_nManageType, 142);
    EXPECT_TRUE(p.Find(r)->data->m_inputRows.empty());
    EXPECT_EQ(p.Find(r)->data->m_resultRows.size(), 1u);
    EXPECT_TRUE(p.Find(id)->data->m_resultRows.empty()) << "the raw system keeps no result rows";
}

TEST(Project, FailedComputeChangesNothing) {
    Project p;
    int id = p.AddSystem(141);
    ComputingGS3& d = MakeComputable(p, id);
    d.fail = true;
    // Clearing the flag first lets the check below show that a failed compute does not mark the
    // project modified.
    p.SetModified(false);
    std::string error;
    EXPECT_EQ(p.Compute(true, error), 0);
    EXPECT_EQ(error, "第 1 行: 前编号不能为空!");
    EXPECT_EQ(p.Nodes().size(), 1u);
    EXPECT_FALSE(p.IsModified());

    // A family whose calculator is not built says so honestly.
    int ps = p.AddSystem(201);
    p.SetCurrent(ps);
    EXPECT_EQ(p.Compute(false, error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(p.Nodes().size(), 2u);
}

TEST(Project, PrintCopiesAreSnapshotsWithTheirOwnCodes) {
    Project p;
    int raw = p.AddSystem(141);
    p.Find(raw)->data->m_inputRows.push_back(SegmentRow{1, {}});
    p.Find(raw)->data->m_inputRows[0].cells.Set(1, "A");
    int copy = p.AddToPrintList(raw);
    ASSERT_NE(copy, 0);
    // A print copy of code 141 gets code 145; a copy of 201 gets 211, as the end of this test
    // checks.
    EXPECT_EQ(p.Find(copy)->Code(), 145);
    EXPECT_EQ(SystemIcon(145), 27);
    EXPECT_EQ(p.CurrentId(), copy);
    EXPECT_EQ(p.AddToPrintList(copy), 0) << "print copies are never copied again";

    // Neither the cell change nor the rename reaches the copy: it keeps "A" and the old name.
    p.Find(raw)->data->m_inputRows[0].cells.Set(1, "B");
    p.Rename(raw, "改过");
    EXPECT_EQ(p.Find(copy)->data->m_inputRows[0].cells[1], "A");
    EXPECT_EQ(p.Find(copy)->Name(), "给水系统一");

    int sewage = p.AddSystem(201);
    EXPECT_EQ(p.Find(p.AddToPrintList(sewage))->Code(), 211);
}

TEST(Project, BulkPrintAndDelete) {
    Project p;
    int gs = p.AddSystem(141);
    MakeComputable(p, gs);
    p.AddSystem(101);
    p.AddSystem(201);
    std::string error;
    p.SetCurrent(gs);
    p.Compute(false, error);

    // Copies every raw GS system, 141 and 101, and returns the last copy, code 111. The 142 result
    // then gets a 146 copy, and SWY is empty, so 0. That makes 3 raw + 1 result + 3 copies = 7
    // nodes.
    int last = p.AddFolderToPrintList(Folder::GS);
    EXPECT_EQ(p.Find(last)->Code(), 111);
    EXPECT_EQ(p.Find(p.AddResultsToPrintList())->Code(), 146);
    EXPECT_EQ(p.AddFolderToPrintList(Folder::SWY), 0);
    EXPECT_EQ(Names(p).size(), 7u);

    // Deleting raw data keeps results and print copies.
    EXPECT_EQ(p.DeleteAllRaw(), 3);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"142:给水-给水系统一", "145:给水系统一",
                                                  "111:给水系统一", "146:给水-给水系统一"}));
    EXPECT_EQ(p.DeleteResults(), 1);
    EXPECT_EQ(p.DeletePrintList(), 3);
    EXPECT_TRUE(p.Nodes().empty());
    EXPECT_EQ(p.CurrentId(), 0);
}

TEST(Project, DeleteOneFolderOnly) {
    Project p;
    p.AddSystem(141);
    p.AddSystem(201);
    p.AddSystem(341);
    p.AddSystem(321);
    // Only 341 and 321 belong to RS, and the current node moves to the remaining 201.
    EXPECT_EQ(p.DeleteFolder(Folder::RS), 2);
    EXPECT_EQ(Names(p), (std::vector<std::string>{"141:给水系统一", "201:污水系统一"}));
    EXPECT_EQ(p.CurrentId(), p.Nodes()[1]->id);
}

TEST(Project, SaveAndOpenKeepOrderNamesAndState) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs from sharing one file.
    fs::path path = fs::temp_directory_path() / ("vexal-project-" + std::to_string(::getpid()) + ".VXL");
    Project p;
    int gs = p.AddSystem(141);
    MakeComputable(p, gs);
    std::string error;
    p.SetCurrent(gs);
    p.Compute(false, error);
    p.AddToPrintList(gs);
    // Nodes()[1] is the result node, so the print list holds a copy of the raw system and a copy
    // of the result.
    p.AddToPrintList(p.Nodes()[1]->id);
    ASSERT_TRUE(p.Save(path.string(), error)) << error;
    EXPECT_FALSE(p.IsModified());
    EXPECT_EQ(p.Title(), "溪岚辅助计算(给排水) V1.21 - [" + path.string() + "]");

    Project q;
    q.AddSystem(801);
    // q already holds an 801 system; the equal Names check shows that Open replaces the whole node
    // list.
    ASSERT_TRUE(q.Open(path.string(), error)) << error;
    EXPECT_EQ(Names(q), Names(p));
    EXPECT_EQ(q.CurrentId(), q.Nodes().back()->id) << "the last system becomes current";
    EXPECT_FALSE(q.IsModified());
    for (const auto& n : q.Nodes()) EXPECT_EQ(n->sourceId, 0) << "source links are not stored";

    // A failed open leaves the project as it was.
    Project r;
    r.AddSystem(801);
    EXPECT_FALSE(r.Open((path.string() + ".missing"), error));
    EXPECT_EQ(Names(r), std::vector<std::string>{"801:二氧化碳系统一"});
    EXPECT_TRUE(r.IsModified());
    fs::remove(path);
}
