#pragma once
// Record keys and grid captions that the six supply editions (cold and hot
// water, three codes each) have in common, each written once. A family's key
// table is put together from these pieces in the order its records have.
#include <initializer_list>
#include <string>
#include <vector>

#include "project/manage_data.h"

namespace vexal {

template <class D>
using KeyTable = std::vector<KeyField<D>>;

// The pieces of a table, in order.
template <class D>
KeyTable<D> JoinKeys(std::initializer_list<KeyTable<D>> parts) {
    KeyTable<D> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// "Material" (written for reference; the index is always derived from
// strMaterial), "MaxV", "StartP".
template <class D>
KeyTable<D> MaterialAndListKeys() {
    return {{{"Material", KeyKind::Int, true, false}, &D::m_nMaterial},
            {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
            {{"StartP", KeyKind::Int}, &D::m_nStartP}};
}

// "strMaterial", after the captions.
template <class D>
KeyTable<D> MaterialNameKey() {
    return {{{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial}};
}

// The dwelling fields of the GB50015-2003 editions.
template <class D>
KeyTable<D> DwellingKeys() {
    return {{{"DayUse", KeyKind::Text}, &D::m_strDayUse},
            {{"UseNumber", KeyKind::Text}, &D::m_strUseNumber},
            {{"KH", KeyKind::Text}, &D::m_strKH},
            {{"AllN", KeyKind::Text}, &D::m_strAllN},
            {{"Uo", KeyKind::Text}, &D::m_strUo}};
}

// Building, formula or mode, and the 2001 review draft's three coefficients.
template <class D>
KeyTable<D> DraftKeys() {
    return {{{"Name", KeyKind::Int}, &D::m_nName},
            {{"CalType", KeyKind::Int}, &D::m_nCalType},
            {{"SperateN", KeyKind::Text}, &D::m_strSperateN},
            {{"B", KeyKind::Text}, &D::m_strB},
            {{"Mo", KeyKind::Text}, &D::m_strMo}};
}

// The heat-loss fields of every hot-water edition.
template <class D>
KeyTable<D> TemperatureKeys() {
    return {{{"MaxTemp", KeyKind::Text}, &D::m_strMaxTemp},
            {{"MinTemp", KeyKind::Text}, &D::m_strMinTemp},
            {{"KeepRatio", KeyKind::Text}, &D::m_strKeepRatio},
            {{"EnvTemp", KeyKind::Text}, &D::m_strEnvTemp}};
}

// Input columns 1 to 6 of every supply grid.
std::vector<std::string> SupplyInputCaptions();
// A hydraulic result grid: columns 1 to 8, then `middle` (the edition's
// coefficient columns), then loss and the two pressures.
std::vector<std::string> SupplyResultCaptions(std::initializer_list<const char*> middle);
// The heat-loss result grid of every hot-water edition.
std::vector<std::string> HeatLossResultCaptions();
// The heat-loss input columns that follow an edition's own.
void AppendHeatLossInputCaptions(std::vector<std::string>& captions);

}  // namespace vexal
