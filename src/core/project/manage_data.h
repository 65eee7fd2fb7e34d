#pragma once
// The data object every family offers to the project, the file and printing.
//
// A family describes its record keys once (KeyField table); writing and
// reading the record, copying, JSON exchange and the project's generic code
// all work from that table, so a family only states its fields, defaults and
// column tables.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "project/segment_row.h"
#include "report/report_lines.h"
#include "project/system_code.h"

namespace vexal {

struct FamilyInfo;
class FormDescription;

enum class KeyKind { Int, Text };

// Where a key line goes in the record: the family's own keys come between
// "ManageType=" and "CaptionAllText="; a few (strMaterial, and the storm
// network's province and city) follow "CaptionAllText=".
enum class KeyPlace { BeforeCaptions, AfterCaptions };

struct KeyInfo {
    std::string_view key;  // without '='
    KeyKind kind;
    bool written = true;   // some old keys are still read but no longer written
    bool read = true;      // and some are written for reference but never read back
    KeyPlace place = KeyPlace::BeforeCaptions;
};

class CManageData {
public:
    // `baseCode` is the family's X01 code; the object starts as raw data.
    explicit CManageData(int baseCode);
    virtual ~CManageData();
    CManageData(const CManageData&) = delete;
    CManageData& operator=(const CManageData&) = delete;

    const FamilyInfo& Family() const { return family_; }

    std::string m_strSystemName;
    int m_nManageType;
    std::string m_strMaterial;
    // The caption list as last read from a record; kept so rows stored by
    // caption can be placed, never written back (writing uses CaptionList()).
    std::string m_strCaptionAllText;
    RowList m_inputRows;
    RowList m_resultRows;

    Role GetRole() const;
    // The rows of this object's role: input rows for X01/X11, result rows otherwise.
    RowList& Rows();
    const RowList& Rows() const;

    // Record keys of the family in the order written, strMaterial included.
    virtual const std::vector<KeyInfo>& Keys() const = 0;
    virtual std::string GetKeyText(size_t index) const = 0;
    virtual void SetKeyText(size_t index, std::string_view value) = 0;
    int FindKey(std::string_view key) const;  // -1 when the family has no such key
    // Whether key `index` goes into the record (and a dump) now: a key added
    // for an option is left out while the option is off, so records of
    // systems without it stay as they were.
    virtual bool WritesKey(size_t index) const { return Keys()[index].written; }

    // Captions of columns 1..C-1 for the given code and the current parameters
    // (line breaks included). Column 0 has no caption.
    virtual std::vector<std::string> Captions(int code) const = 0;
    int ColumnCount() const { return static_cast<int>(Captions(m_nManageType).size()) + 1; }
    std::string CaptionList() const;

    // Input columns from this one on are optional and shown on a light grey
    // background (RGB 220, 220, 220); 0 when none are. Result grids are white.
    virtual int FirstShadedColumn(int /*code*/) const { return 0; }

    // Families 401 and 1001 place row cells by caption; all others by position.
    virtual bool DecodeByCaption() const { return false; }
    // For those: whether a record that lacks its caption list may still be
    // read by position (its columns cannot have moved); otherwise its rows
    // cannot be placed and are not read.
    virtual bool DecodesPositionallyWithoutCaptions() const { return true; }

    // The family's form as data.
    virtual const FormDescription* Form() const = 0;

    // Heading lines of a printed report and of a Word export; empty while the
    // family has none yet.
    virtual std::vector<ReportLine> ReportLines() const { return {}; }
    virtual std::vector<WordParagraph> WordParagraphs() const { return {}; }

    // Called after a record has been read, e.g. to derive an index from a name.
    virtual void AfterRead() {}

    // Validates and computes a raw system. On failure `error` holds the one
    // message to show and nothing in the object that the project sees changes.
    virtual bool Compute(std::string& error) = 0;
    // A non-fatal message of the last successful Compute (shown captioned
    // "警告" while the result is still produced); empty when there is none.
    virtual std::string ComputeWarning() const { return {}; }
    // Fills `target` (same family) with the parameters and the result rows.
    virtual void CopyResult(CManageData& target) const;
    // Deep copy of another object of the same family: parameters and rows.
    virtual void CopyFrom(const CManageData& source);

private:
    const FamilyInfo& family_;
};

// A field binding of a family class: record key -> member.
template <class D>
struct KeyField {
    KeyInfo info;
    std::variant<int D::*, std::string D::*> member;
};

// Implements the key access of CManageData from the family's static table
// `static const std::vector<KeyField<D>>& Fields()`.
template <class D>
class ManageDataOf : public CManageData {
public:
    using CManageData::CManageData;

    const std::vector<KeyInfo>& Keys() const override {
        static const std::vector<KeyInfo> keys = [] {
            std::vector<KeyInfo> k;
            for (const auto& f : D::Fields()) k.push_back(f.info);
            return k;
        }();
        return keys;
    }
    std::string GetKeyText(size_t index) const override;
    void SetKeyText(size_t index, std::string_view value) override;
};

std::string KeyIntText(int value);
int KeyIntValue(std::string_view text);

template <class D>
std::string ManageDataOf<D>::GetKeyText(size_t index) const {
    const auto& f = D::Fields().at(index);
    const D& self = static_cast<const D&>(*this);
    if (auto p = std::get_if<int D::*>(&f.member)) return KeyIntText(self.**p);
    return self.*std::get<std::string D::*>(f.member);
}

template <class D>
void ManageDataOf<D>::SetKeyText(size_t index, std::string_view value) {
    const auto& f = D::Fields().at(index);
    D& self = static_cast<D&>(*this);
    if (auto p = std::get_if<int D::*>(&f.member))
        self.**p = KeyIntValue(value);
    else
        self.*std::get<std::string D::*>(f.member) = std::string(value);
}

}  // namespace vexal
