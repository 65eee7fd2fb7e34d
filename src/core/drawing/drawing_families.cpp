#include "drawing/drawing_families.h"

#include "project/family_table.h"

namespace vexal {
namespace {

// One row per network family.
constexpr NetworkDrawingEntry kEntries[] = {
    {141, CriticalRule::Pressure},  // cold water
    {121, CriticalRule::Pressure},
    {101, CriticalRule::Pressure},
    {341, CriticalRule::Pressure},  // hot water
    {301, CriticalRule::Pressure},
    {321, CriticalRule::Pressure},
    {201, CriticalRule::Gravity},   // building sewage
    {401, CriticalRule::Pressure},  // sprinklers
    {501, CriticalRule::Pressure},  // water spray
    {601, CriticalRule::Pressure},  // drenchers
    // Gas flows away from the cylinders and loses pressure on the way: the
    // nozzle that decides a system is the one at the end of the longest run.
    {701, CriticalRule::Gravity},   // heptafluoropropane
    {801, CriticalRule::Gravity},   // CO2
    {901, CriticalRule::Gravity},   // outdoor sewage
    {1001, CriticalRule::Gravity},  // outdoor storm
};

}  // namespace

const NetworkDrawingEntry* DrawingEntryOf(int code) {
    const FamilyInfo* family = FamilyOfCode(code);
    if (!family) return nullptr;
    for (const NetworkDrawingEntry& e : kEntries)
        if (e.base == family->base) return &e;
    return nullptr;
}

}  // namespace vexal
