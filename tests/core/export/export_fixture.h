/*
 * Builds segment rows and systems from literal cells, gives each export test a fresh temporary
 * folder, and reads back the zip archives exports write. ExportRow and ExportData make the
 * systems; ExportFolder's SetUp must run before Entries, Slurp or OpenProject, since all of them
 * work in dir_. OpenProject saves the systems as a project file in that folder and opens the
 * project from it.
 */
#pragma once
// Systems and projects for the export tests, and a reader of written packages.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "export/export_model.h"
#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/project.h"
#include "project/vxl_file.h"

namespace vexal::test {

// Cells go to columns 1, 2, ... in the order given; e.g. {"1", "2"} sets column 1 to "1" and
// column 2 to "2".
inline SegmentRow ExportRow(int number, std::initializer_list<const char*> cells) {
    SegmentRow r;
    r.row = number;
    int c = 1;
    for (const char* text : cells) r.cells.Set(static_cast<size_t>(c++), text);
    return r;
}

inline std::unique_ptr<CManageData> ExportData(int code, const char* name, std::vector<SegmentRow> rows) {
    auto d = CreateData(code);
    d->m_strSystemName = name;
    d->Rows() = std::move(rows);
    return d;
}

// A folder of its own per test, removed afterwards.
class ExportFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps separate test processes and separate tests apart;
        // removing first clears whatever an earlier run with the same id left behind.
        dir_ = std::filesystem::temp_directory_path() /
               ("vexal-export-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // Owner permissions are restored first so a test that locked the folder still has it
        // removed; errors land in ec, so teardown never throws.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::string> Entries(const std::filesystem::path& folder) const {
        std::vector<std::string> names;
        // Directory iteration order is unspecified, hence the sort.
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Slurp(const std::filesystem::path& p) const {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // A project opened from a file holding these systems in this order.
    void OpenProject(Project& project, const std::vector<std::unique_ptr<CManageData>>& systems) {
        std::vector<const CManageData*> view;
        for (const auto& s : systems) view.push_back(s.get());
        const std::string path = (dir_ / "p.vxl").string();
        std::string error;
        ASSERT_TRUE(SaveVxlFile(path, view, error)) << error;
        ASSERT_TRUE(project.Open(path, error)) << error;
    }

    std::filesystem::path dir_;
};

// Every entry of a zip archive by name, read with libzip.
inline std::map<std::string, std::string> ReadZip(const std::string& bytes) {
    std::map<std::string, std::string> parts;
    zip_error_t ze;
    zip_error_init(&ze);
    // The buffer source does not take ownership of bytes (freep is 0), so bytes must outlive the
    // archive; on success zip_open_from_source takes over src, which is why src is freed only on
    // failure.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
    if (!src) return parts;
    zip_t* archive = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze);
    if (!archive) {
        zip_source_free(src);
        return parts;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        // An entry that cannot be stat'ed, opened or read in full is left out of the map instead
        // of failing the read.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        zip_file_t* f = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!f) continue;
        std::string content(static_cast<size_t>(st.size), '\0');
        const zip_int64_t n = zip_fread(f, content.data(), content.size());
        zip_fclose(f);
        if (n == static_cast<zip_int64_t>(content.size())) parts[st.name] = content;
    }
    // Closes without writing anything and releases the source with the archive.
    zip_discard(archive);
    return parts;
}

}  // namespace vexal::test
