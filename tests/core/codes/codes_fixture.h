#pragma once
// A scratch folder for the code browser's files, removed after each test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "text/text.h"

class CodesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (std::filesystem::temp_directory_path() / "vexal-codes-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name + "/";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    const std::string& Dir() const { return dir_; }

    static void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Text files of the code lists are GBK, with Windows line ends.
    static void WriteGbk(const std::string& path, const std::string& utf8) {
        std::string crlf;
        for (char c : utf8) {
            if (c == '\n') crlf += '\r';
            crlf += c;
        }
        Write(path, vexal::Utf8ToGbk(crlf));
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    // The names in a folder, to see that nothing was left behind.
    static size_t EntriesIn(const std::string& folder) {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
        return n;
    }

private:
    std::string dir_;
};
