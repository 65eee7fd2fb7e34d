#include "families/supply_records.h"

namespace vexal {

std::vector<std::string> SupplyInputCaptions() {
    return {"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)", "控制流速\n(m/s)"};
}

std::vector<std::string> SupplyResultCaptions(std::initializer_list<const char*> middle) {
    std::vector<std::string> c{"前编\n号", "后编\n号", "当量\n(N)", "流量\n(l/s)",
                               "管径\n(DN)", "流速\n(m/s)", "坡度\n(MPa/m)", "管长\n(m)"};
    c.insert(c.end(), middle.begin(), middle.end());
    c.insert(c.end(), {"水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"});
    return c;
}

std::vector<std::string> HeatLossResultCaptions() {
    // "累计\nΣM" heads the accumulated heat loss; the header is kept as stored files have it.
    return {"前编\n号",   "后编\n号",     "管长\n(m)",       "管径\n(DN)",     "保温\n系数",   "正、侧\n因素",
            "起点\n水温℃", "终点\n水温℃",  "平均\n水温℃",     "气温\n℃",         "温差\n△t℃",    "每米\n△W",
            "正、侧\nW",  "累计\nΣM",     "循环流\n量(l/h)", "复核起\n水温℃",  "复核终\n水温℃"};
}

void AppendHeatLossInputCaptions(std::vector<std::string>& captions) {
    // Each row may override the form's insulation and air temperature.
    captions.insert(captions.end(), {"保温系数", "环境温度\n℃"});
}

}  // namespace vexal
