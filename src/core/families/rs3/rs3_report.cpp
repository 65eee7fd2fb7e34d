// Heading lines of a hot-water report and of its Word export.
#include "families/rs3/rs3_manage_data.h"
#include "text/text.h"

namespace vexal {
namespace {

// Gives an empty string for an index outside the list, so a bad stored index prints blank instead
// of reading past the list.
std::string ItemOf(std::span<const std::string_view> list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
    return std::string(list[static_cast<size_t>(index)]);
}

}  // namespace

// Each entry pairs a text with a position: 0, 11, 22, 33 or 46.
std::vector<ReportLine> CRS3ManageData::ReportLines() const {
    const std::string velocity = ItemOf(rs3::Velocities(), m_nMaxV);
    const std::string pressure = ItemOf(rs3::EndPressures(), m_nStartP);
    std::vector<ReportLine> lines;
    lines.push_back({{"系统名称:" + m_strSystemName, 0}});
    lines.push_back({{"建筑名称:" + ItemOf(rs3::BuildingTypes(), m_nName), 0},
                     {"计算方式:" + ItemOf(rs3::CalTypes(), m_nCalType), 33}});
    // For other buildings α shares a line with the material. A dwelling has five fields on its
    // line, so the material moves to the velocity line and the pressure moves to 46.
    if (m_nName != 0) {
        lines.push_back({{"α    值:" + m_strA, 0}, {"管道材质:" + m_strMaterial, 33}});
        lines.push_back({{"控制流速:" + velocity, 0}, {"末端压力:" + pressure, 33}});
    } else {
        lines.push_back({{"用水定额:" + m_strDayUse, 0},
                         {"用水人数:" + m_strUseNumber, 11},
                         {"总当量:" + m_strAllN, 22},
                         {"变化系数Kh:" + m_strKH, 33},
                         {"Uo 值:" + m_strUo, 46}});
        lines.push_back({{"控制流速:" + velocity, 0},
                         {"管道材质:" + m_strMaterial, 33},
                         {"末端压力:" + pressure, 46}});
    }
    // The temperature line appears only in heat-loss mode.
    if (HeatLoss()) {
        lines.push_back({{"最高水温:" + m_strMaxTemp, 0},
                         {"最低水温:" + m_strMinTemp, 11},
                         {"保温系数:" + m_strKeepRatio, 22},
                         {"环境温度:" + m_strEnvTemp, 33}});
    }
    return lines;
}

// Uses the same lines and order as ReportLines. Label runs are flagged false and value runs true.
std::vector<WordParagraph> CRS3ManageData::WordParagraphs() const {
    // Separates the label-value pairs that share a paragraph.
    const WordRun gap{"  ", false};
    const std::string velocity = ItemOf(rs3::Velocities(), m_nMaxV);
    const std::string pressure = ItemOf(rs3::EndPressures(), m_nStartP);
    std::vector<WordParagraph> out;
    out.push_back({{"系统名称:", false}, {m_strSystemName, true}});
    out.push_back({{"建筑名称:", false}, {ItemOf(rs3::BuildingTypes(), m_nName), true}, gap,
                   {"计算方式:", false}, {ItemOf(rs3::CalTypes(), m_nCalType), true}});
    if (m_nName != 0) {
        out.push_back({{"α     值:", false}, {m_strA, true}, gap,
                       {"管道材质:", false}, {m_strMaterial, true}});
        out.push_back({{"控制流速:", false}, {velocity, true}, gap,
                       {"末端压力:", false}, {pressure, true}});
    } else {
        out.push_back({{"用水定额:", false}, {m_strDayUse, true}, gap,
                       {"用水人数:", false}, {m_strUseNumber, true}, gap,
                       {"总当量:", false}, {m_strAllN, true}, gap,
                       {"变化系数Kh:", false}, {m_strKH, true}, gap,
                       {"Uo 值:", false}, {m_strUo, true}});
        out.push_back({{"控制流速:", false}, {velocity, true}, gap,
                       {"管道材质:", false}, {m_strMaterial, true}, gap,
                       {"末端压力:", false}, {pressure, true}});
    }
    if (HeatLoss()) {
        out.push_back({{"最高水温:", false}, {m_strMaxTemp, true}, gap,
                       {"最低水温:", false}, {m_strMinTemp, true}, gap,
                       {"保温系数:", false}, {m_strKeepRatio, true}, gap,
                       {"环境温度:", false}, {m_strEnvTemp, true}});
    }
    return out;
}

}  // namespace vexal
