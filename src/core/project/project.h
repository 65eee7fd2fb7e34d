#pragma once
// The project: an ordered list of systems, the current system, the modified
// flag and the file path. Toolkit-free; the tree pane calls these operations
// and mirrors the result.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/family_table.h"
#include "project/manage_data.h"

namespace vexal {

inline constexpr const char* kAppTitle = "溪岚辅助计算(给排水) V1.21";
inline constexpr const char* kUntitled = "无标题";

// Where a system is shown: its family folder under "原始数据", "计算结果" or
// "打印列表".
enum class Place { RawFolder, Results, PrintList };

struct SystemNode {
    int id = 0;  // stands for the tree item: stable while the project is open
    std::unique_ptr<CManageData> data;
    int sourceId = 0;  // for a result: the raw system it came from; not stored
    int Code() const { return data->m_nManageType; }
    const std::string& Name() const { return data->m_strSystemName; }
};

class Project {
public:
    Project();

    // Called with the current system before it stops being current, before
    // saving and before a print copy is made, so the ui can store its form
    // and grid into the data object. Tests leave it empty.
    std::function<void(CManageData&)> takeFromForm;

    const std::vector<std::unique_ptr<SystemNode>>& Nodes() const { return nodes_; }
    SystemNode* Find(int id) const;
    SystemNode* Current() const { return Find(currentId_); }
    int CurrentId() const { return currentId_; }
    // Makes another system current (the tree's selection change).
    void SetCurrent(int id);

    bool IsModified() const { return modified_; }
    void SetModified(bool m) { modified_ = m; }
    const std::string& Path() const { return path_; }
    std::string Title() const;

    static Place PlaceOf(int code);
    static Folder FolderOf(int code);  // meaningful for raw-data codes

    // Adds a raw system of the family with base code `base`; returns its id,
    // or 0 when `base` is no family's raw-data code.
    int AddSystem(int base);
    // Deletes one system; a result or print copy made from it stays.
    bool DeleteSystem(int id);
    // Bulk deletes; each returns the number of systems removed.
    int DeleteFolder(Folder folder);
    int DeleteAllRaw();
    int DeleteResults();
    int DeletePrintList();
    bool Rename(int id, const std::string& name);

    // Computes the current raw system. On success the result is appended
    // (replacing the last result of the same source when `replace` is on)
    // and becomes current; returns its id. On failure returns 0, `error`
    // holds the family's message and the project is unchanged.
    int Compute(bool replace, std::string& error);

    // What computing one raw system gave: the result's id (0 on failure),
    // the family's message on failure and its sizing warning, if any.
    struct ComputeOutcome {
        int source = 0;
        int result = 0;
        std::string error;
        std::string warning;
    };
    // Computes the raw systems `ids` as Compute would one after the other,
    // with up to `jobs` threads (ThreadCountFor: 1 computes them in turn,
    // 0 one thread per core). The families compute side by side; the results
    // are then appended in the order of `ids`, so the project, its file and
    // the outcomes are the same for any number of threads. An id that is no
    // raw system gets Compute's message. The last system named becomes
    // current: its result, or itself when it failed.
    std::vector<ComputeOutcome> ComputeSystems(const std::vector<int>& ids, bool replace, int jobs);

    // Print copies: returns the id of the new copy, or 0 when the system is
    // already a print copy (print copies are never copied again).
    int AddToPrintList(int id);
    int AddFolderToPrintList(Folder folder);  // each return the last new id, 0 if none
    int AddResultsToPrintList();
    int AddAllRawToPrintList();

    // Replaces the whole project with the file's systems; on failure the
    // project is left as it was and `error` holds the message. `warning`
    // receives what of a damaged file had to be left out (to be shown).
    bool Open(const std::string& path, std::string& error, std::string* warning = nullptr);
    // `readOnly` is set when the file was not replaced because it is read-only.
    bool Save(const std::string& path, std::string& error, bool* readOnly = nullptr);
    void Clear();  // a new, empty project

private:
    // Appends the result of a computed raw system; returns its id.
    int AppendResult(SystemNode& src, bool replace);
    int Append(std::unique_ptr<CManageData> data, int sourceId = 0);
    int AddToPrintListsWhere(const std::function<bool(const SystemNode&)>& pick);
    int DeleteWhere(const std::function<bool(const SystemNode&)>& pick);
    void Unlink(size_t index);
    void StoreCurrent();

    std::vector<std::unique_ptr<SystemNode>> nodes_;
    int currentId_ = 0;
    int nextId_ = 1;
    bool modified_ = false;
    std::string path_;
};

}  // namespace vexal
