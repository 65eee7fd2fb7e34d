/*
 * Keeps the project's systems as a flat list of nodes with unique ids, together with a current id
 * and a modified flag. Adding, deleting, renaming, computing and making print copies change the
 * list and set the flag, while Open and Save clear it. Before the current system is left, computed
 * or saved, StoreCurrent pulls the form's edits into its data through takeFromForm. Computing a
 * raw system appends a result node that records its source's id, and with replace the latest
 * earlier result of that source is removed.
 */
#include "project/project.h"

#include <unordered_set>

#include "project/run_parallel.h"
#include "project/vxl_file.h"

namespace vexal {

Project::Project() = default;

SystemNode* Project::Find(int id) const {
    // Id 0 stands for no system, as currentId_ uses it, so it is never searched for.
    if (id == 0) return nullptr;
    for (const auto& n : nodes_)
        if (n->id == id) return n.get();
    return nullptr;
}

void Project::StoreCurrent() {
    // takeFromForm may be unset, and then the data is left as it is.
    if (SystemNode* cur = Current(); cur && takeFromForm) takeFromForm(*cur->data);
}

void Project::SetCurrent(int id) {
    // Selecting the current system again or an unknown id does nothing, so the form is not stored
    // twice.
    if (id == currentId_ || !Find(id)) return;
    StoreCurrent();
    currentId_ = id;
}

std::string Project::Title() const {
    std::string t = kAppTitle;
    t += " - [";
    t += path_.empty() ? kUntitled : path_;
    t += modified_ ? " *]" : "]";
    return t;
}

Place Project::PlaceOf(int code) {
    const FamilyInfo* f = FamilyOfCode(code);
    // An unknown code counts as raw data, and FolderOf puts it in the GS folder.
    if (!f || code == f->base) return Place::RawFolder;
    return code == f->Result() ? Place::Results : Place::PrintList;
}

Folder Project::FolderOf(int code) {
    const FamilyInfo* f = FamilyOfCode(code);
    return f ? f->folder : Folder::GS;
}

int Project::Append(std::unique_ptr<CManageData> data, int sourceId) {
    auto node = std::make_unique<SystemNode>();
    node->id = nextId_++;
    node->data = std::move(data);
    node->sourceId = sourceId;
    int id = node->id;
    nodes_.push_back(std::move(node));
    return id;
}

int Project::AddSystem(int base) {
    const FamilyInfo* f = FamilyOfCode(base);
    if (!f || f->base != base) return 0;
    int id = Append(CreateData(base));
    SetCurrent(id);
    modified_ = true;
    return id;
}

void Project::Unlink(size_t index) {
    int id = nodes_[index]->id;
    // Removing the current system moves the selection to the node before it, to the next one when
    // it was first, or to none when it was the only one.
    if (id == currentId_) {
        if (index > 0)
            currentId_ = nodes_[index - 1]->id;
        else if (nodes_.size() > 1)
            currentId_ = nodes_[1]->id;
        else
            currentId_ = 0;
    }
    nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Project::DeleteSystem(int id) {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]->id == id) {
            Unlink(i);
            modified_ = true;
            return true;
        }
    }
    return false;
}

int Project::DeleteWhere(const std::function<bool(const SystemNode&)>& pick) {
    int removed = 0;
    // The index only advances when nothing was removed, because erasing shifts the next node into
    // place i.
    for (size_t i = 0; i < nodes_.size();) {
        if (pick(*nodes_[i])) {
            Unlink(i);
            ++removed;
        } else {
            ++i;
        }
    }
    if (removed) modified_ = true;
    return removed;
}

int Project::DeleteFolder(Folder folder) {
    return DeleteWhere([folder](const SystemNode& n) {
        return PlaceOf(n.Code()) == Place::RawFolder && FolderOf(n.Code()) == folder;
    });
}

int Project::DeleteAllRaw() {
    return DeleteWhere([](const SystemNode& n) { return PlaceOf(n.Code()) == Place::RawFolder; });
}

int Project::DeleteResults() {
    return DeleteWhere([](const SystemNode& n) { return PlaceOf(n.Code()) == Place::Results; });
}

int Project::DeletePrintList() {
    return DeleteWhere([](const SystemNode& n) { return PlaceOf(n.Code()) == Place::PrintList; });
}

bool Project::Rename(int id, const std::string& name) {
    SystemNode* n = Find(id);
    if (!n) return false;
    n->data->m_strSystemName = name;
    modified_ = true;
    return true;
}

int Project::Compute(bool replace, std::string& error) {
    SystemNode* src = Current();
    if (!src || PlaceOf(src->Code()) != Place::RawFolder) {
        error = "请先选择一个原始数据系统!";
        return 0;
    }
    // The form is stored first so the computation sees its latest edits; a failed compute appends
    // no result.
    StoreCurrent();
    if (!src->data->Compute(error)) return 0;
    return AppendResult(*src, replace);
}

std::vector<Project::ComputeOutcome> Project::ComputeSystems(const std::vector<int>& ids, bool replace,
                                                             int jobs) {
    StoreCurrent();
    std::vector<ComputeOutcome> outcomes(ids.size());
    std::vector<SystemNode*> sources(ids.size(), nullptr);
    for (size_t k = 0; k < ids.size(); ++k) {
        outcomes[k].source = ids[k];
        SystemNode* src = Find(ids[k]);
        // A missing id or a system that is not raw data gets the message and is never computed.
        if (src && PlaceOf(src->Code()) == Place::RawFolder)
            sources[k] = src;
        else
            outcomes[k].error = "请先选择一个原始数据系统!";
    }
    // A system named twice is computed side by side once, and again in
    // turn where it is named again, as one computation after another would.
    std::vector<char> again(ids.size(), 0);
    std::unordered_set<int> seen;
    // Example: ids 5,7,5 give again = 0,0,1, so system 5 is computed in parallel for k=0 and once
    // more in the ordered loop for k=2, after the results for k=0 and k=1 have been appended.
    for (size_t k = 0; k < ids.size(); ++k) again[k] = sources[k] && !seen.insert(ids[k]).second;
    std::vector<char> computed(ids.size(), 0);
    const auto compute = [&](size_t k) {
        computed[k] = sources[k]->data->Compute(outcomes[k].error) ? 1 : 0;
        // A successful compute clears any message its outcome still holds.
        if (computed[k]) outcomes[k].error.clear();
        outcomes[k].warning = sources[k]->data->ComputeWarning();
    };
    RunParallel(ids.size(), jobs, [&](size_t k) {
        if (sources[k] && !again[k]) compute(k);
    });
    for (size_t k = 0; k < ids.size(); ++k) {
        if (!sources[k]) continue;
        if (again[k]) compute(k);
        // The source becomes current even when its compute failed; when it succeeded, its appended
        // result becomes current instead.
        currentId_ = ids[k];
        if (computed[k]) outcomes[k].result = AppendResult(*sources[k], replace);
    }
    return outcomes;
}

int Project::AppendResult(SystemNode& node, bool replace) {
    SystemNode* src = &node;
    const FamilyInfo& family = src->data->Family();
    int sourceId = src->id;
    std::string name = std::string(family.resultPrefix) + src->Name();

    auto result = CreateData(family.Result());
    // CopyResult carries the parameters and result rows and sets the result code; the code is set
    // again and the name replaced below.
    src->data->CopyResult(*result);
    // The result rows now belong to the result system; the raw system keeps none.
    src->data->m_resultRows.clear();
    result->m_nManageType = family.Result();
    result->m_strSystemName = name;

    if (replace) {
        // The link is the source's identity, not its name, so a renamed
        // system still replaces its old result.
        for (size_t i = nodes_.size(); i-- > 0;) {
            // The search runs from the end, so only the latest node linked to this source is
            // removed.
            if (nodes_[i]->sourceId == sourceId) {
                Unlink(i);
                break;
            }
        }
    }
    int id = Append(std::move(result), sourceId);
    // The source's form has already been stored; the result simply becomes current.
    currentId_ = id;
    modified_ = true;
    return id;
}

int Project::AddToPrintList(int id) {
    StoreCurrent();
    SystemNode* src = Find(id);
    if (!src) return 0;
    int printCode = PrintCodeOf(src->Code());
    // Only raw and result systems have a print code, so a print copy cannot be added again.
    if (printCode == 0) return 0;
    auto copy = CreateData(printCode);
    copy->CopyFrom(*src->data);
    // CopyFrom also copies the source's code, so the print code has to be set again afterwards.
    copy->m_nManageType = printCode;
    int newId = Append(std::move(copy));
    currentId_ = newId;
    modified_ = true;
    return newId;
}

int Project::AddToPrintListsWhere(const std::function<bool(const SystemNode&)>& pick) {
    // The ids are collected first because AddToPrintList appends to nodes_ while a loop over it
    // would still run; the id of the last copy is returned, or 0 when none was made.
    std::vector<int> ids;
    for (const auto& n : nodes_)
        if (pick(*n)) ids.push_back(n->id);
    int last = 0;
    for (int id : ids) last = AddToPrintList(id);
    return last;
}

int Project::AddFolderToPrintList(Folder folder) {
    return AddToPrintListsWhere([folder](const SystemNode& n) {
        return PlaceOf(n.Code()) == Place::RawFolder && FolderOf(n.Code()) == folder;
    });
}

int Project::AddResultsToPrintList() {
    return AddToPrintListsWhere(
        [](const SystemNode& n) { return PlaceOf(n.Code()) == Place::Results; });
}

int Project::AddAllRawToPrintList() {
    return AddToPrintListsWhere(
        [](const SystemNode& n) { return PlaceOf(n.Code()) == Place::RawFolder; });
}

bool Project::Open(const std::string& path, std::string& error, std::string* warning) {
    std::vector<std::unique_ptr<CManageData>> systems;
    // The open project is only replaced once the whole file has loaded; on failure it stays as it
    // was.
    if (!LoadVxlFile(path, systems, error, warning)) return false;
    nodes_.clear();
    currentId_ = 0;
    // The last loaded system becomes current, or none when the file holds no system.
    for (auto& d : systems) currentId_ = Append(std::move(d));
    modified_ = false;
    path_ = path;
    return true;
}

bool Project::Save(const std::string& path, std::string& error, bool* readOnly) {
    StoreCurrent();
    std::vector<const CManageData*> systems;
    for (const auto& n : nodes_) systems.push_back(n->data.get());
    // On failure the path and the modified flag keep their values.
    if (!SaveVxlFile(path, systems, error, readOnly)) return false;
    modified_ = false;
    path_ = path;
    return true;
}

void Project::Clear() {
    nodes_.clear();
    currentId_ = 0;
    modified_ = false;
    path_.clear();
}

}  // namespace vexal
