// Heading lines of a sprinkler report and of its Word export.
#include "families/zp/zp_manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

std::string ItemOf(std::span<const std::string_view> list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
    return std::string(list[static_cast<size_t>(index)]);
}

struct Pair {
    std::string label;
    std::string value;
};

// Label and value pairs line by line; the items of a line start 13 text heights apart.
std::vector<std::vector<Pair>> Heading(const CZPManageData& d) {
    return {
        {{"系统名称:", d.m_strSystemName}},
        {{"危险等级:", ItemOf(zp::Hazards(), d.m_nDanger)}},
        {{"设计强度:", ItemOf(zp::Intensities(), d.m_nDesignIntensity)},
         {"作用面积:", ItemOf(zp::Areas(), d.m_nArea)},
         {"末端压力:", d.m_strStartP}},
        {{"控制流速:", ItemOf(zp::Velocities(), d.m_nMaxV)},
         {"管道材质:", ItemOf(materials::Fire(), d.m_nMaterial)}},
        {{"管道坡度:", ItemOf(zp::Slopes(), d.m_nGrade)}, {"流量系数:", d.m_strFluxRatio}},
    };
}

}  // namespace

std::vector<ReportLine> CZPManageData::ReportLines() const {
    std::vector<ReportLine> lines;
    for (const auto& pairs : Heading(*this)) {
        ReportLine line;
        int offset = 0;
        for (const Pair& p : pairs) {
            line.push_back({p.label + p.value, offset});
            offset += 13;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<WordParagraph> CZPManageData::WordParagraphs() const {
    std::vector<WordParagraph> out;
    for (const auto& pairs : Heading(*this)) {
        WordParagraph paragraph;
        for (size_t k = 0; k < pairs.size(); ++k) {
            if (k > 0) paragraph.push_back({"  ", false});
            paragraph.push_back({pairs[k].label, false});
            paragraph.push_back({pairs[k].value, true});
        }
        out.push_back(std::move(paragraph));
    }
    return out;
}

}  // namespace vexal
