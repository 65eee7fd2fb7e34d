/*
 * Implements the family-independent part of the data object. It binds the object to its family
 * entry, picks the row list of its role, finds keys and builds the caption text of the record. It
 * also copies parameters and rows between objects of one family. Each copy ends in AfterRead, so
 * derived values follow the copied keys.
 */
#include "project/manage_data.h"

#include "project/family_table.h"
#include "text/text.h"

namespace vexal {

namespace {
const FamilyInfo& FamilyOrDie(int baseCode) {
    const FamilyInfo* f = FamilyOfCode(baseCode);
    // A family class always passes its own base code; anything else is a
    // programming error that must not go unnoticed.
    if (!f || f->base != baseCode) std::abort();
    return *f;
}
}  // namespace

// The name starts as the family's name for a new system; FamilyOrDie also runs for family_, so an
// unknown or non-base code aborts at construction.
CManageData::CManageData(int baseCode)
    : m_strSystemName(FamilyOrDie(baseCode).newName),
      m_nManageType(baseCode),
      family_(FamilyOrDie(baseCode)) {}

CManageData::~CManageData() = default;

Role CManageData::GetRole() const { return RoleOf(m_nManageType, family_.base); }

RowList& CManageData::Rows() { return UsesInputRows(GetRole()) ? m_inputRows : m_resultRows; }

const RowList& CManageData::Rows() const {
    return UsesInputRows(GetRole()) ? m_inputRows : m_resultRows;
}

int CManageData::FindKey(std::string_view key) const {
    const auto& keys = Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].key == key) return static_cast<int>(i);
    return -1;
}

std::string CManageData::CaptionList() const {
    std::vector<std::string> captions = Captions(m_nManageType);
    // The count includes column 0, which has no caption: captions A and B give "3,A,B".
    std::string out = Format("%d", static_cast<int>(captions.size()) + 1);
    for (const auto& c : captions) {
        out += ',';
        out += c;
    }
    return out;
}

void CManageData::CopyFrom(const CManageData& source) {
    // Copying onto itself or from another family does nothing, since key indices only match within
    // one family.
    if (&source == this || &source.family_ != &family_) return;
    m_strSystemName = source.m_strSystemName;
    m_nManageType = source.m_nManageType;
    for (size_t i = 0; i < Keys().size(); ++i) SetKeyText(i, source.GetKeyText(i));
    m_strCaptionAllText = source.m_strCaptionAllText;
    m_inputRows = source.m_inputRows;
    m_resultRows = source.m_resultRows;
    AfterRead();
}

void CManageData::CopyResult(CManageData& target) const {
    if (&target == this || &target.family_ != &family_) return;
    target.m_strSystemName = m_strSystemName;
    for (size_t i = 0; i < Keys().size(); ++i) target.SetKeyText(i, GetKeyText(i));
    // The target becomes a result: it keeps no input rows, and its code is the family's X02 code
    // whatever this object's code is.
    target.m_inputRows.clear();
    target.m_resultRows = m_resultRows;
    target.m_nManageType = family_.Result();
    target.AfterRead();
}

std::string KeyIntText(int value) { return Format("%d", value); }
int KeyIntValue(std::string_view text) { return ReadInt(text); }

}  // namespace vexal
