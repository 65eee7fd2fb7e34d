#pragma once
// The hot-water calculation of the 2001 review draft and of GBJ15-88: the
// supply network with the system's coefficients (no per-row ones), velocity
// classes H1 and, in heat-loss mode, the heat-loss pass of every hot-water
// edition. The two codes differ only in the design flow and, for galvanised
// steel, in the unit head loss.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "families/older_supply.h"
#include "families/rs3/rs3_manage_data.h"
#include "refdata/material_lists.h"
#include "project/form_description.h"
#include "project/manage_data.h"

namespace vexal {

struct OlderHotFlow {
    bool draft;            // the 2001 review draft; otherwise GBJ15-88
    double nb, beta, mo;   // 分界当量, β, mo (draft)
    double alpha, k;       // α, K (GBJ15-88)
    bool olderSteelLoss;   // GBJ15-88's own head loss for galvanised steel
};

struct OlderHotSystem {
    CManageData& data;
    int building;
    size_t buildings;  // size of the building list
    int calType, maxV, startP;
    const std::string& maxTemp;
    const std::string& minTemp;
    const std::string& keepRatio;
    const std::string& envTemp;
};

bool ComputeOlderHotWater(const OlderHotSystem& s, const OlderHotFlow& flow, std::string& error);

// The form of both older hot-water editions: building, mode, the code's
// coefficient fields, material, velocity, end pressure and the temperatures.
// `coefficients` are the code's edit fields as (key, label) pairs.
std::vector<FormField> OlderHotFormFields(std::span<const std::string_view> buildings,
                                          std::initializer_list<std::pair<const char*, const char*>> coefficients);

// The form of both older hot-water editions over their data class D: the
// temperatures are enabled in heat-loss mode and checked alike; an edition
// adds its coefficient checks and presets.
template <class D>
class OlderHotForm : public OlderSupplyForm {
public:
    OlderHotForm(std::span<const std::string_view> buildings,
                 std::initializer_list<std::pair<const char*, const char*>> coefficients)
        : OlderSupplyForm("热水", OlderHotFormFields(buildings, coefficients)), buildings_(buildings) {}

    bool IsEnabled(const CManageData& data, const std::string& key) const override {
        if (key == "MaxTemp" || key == "MinTemp" || key == "KeepRatio" || key == "EnvTemp")
            return static_cast<const D&>(data).m_nCalType == 1;
        return true;
    }

protected:
    // The edition's coefficient fields; false when `key` is none of them.
    virtual bool CheckCoefficient(D& d, const std::string& key, const std::string& text, FieldCheck& check) const = 0;

    void CheckField(CManageData& data, const std::string& key, const std::string& text,
                    FieldCheck& check) const override {
        auto& d = static_cast<D&>(data);
        if (!CheckCoefficient(d, key, text, check))
            CheckOlderHotTemperature(*this, key, text, {d.m_strMaxTemp, d.m_strMinTemp, d.m_strKeepRatio, d.m_strEnvTemp},
                                     check);
    }

    std::vector<ListBinding> Lists(CManageData& data) const override {
        auto& d = static_cast<D&>(data);
        return {{"Name", buildings_, &d.m_nName},
                {"CalType", rs3::CalTypes(), &d.m_nCalType},
                {"MaxV", older::HotVelocities(), &d.m_nMaxV},
                {"StartP", rs3::EndPressures(), &d.m_nStartP},
                {"strMaterial", materials::OlderHotWater(), &d.m_nMaterial, &d.m_strMaterial}};
    }

private:
    std::span<const std::string_view> buildings_;
};

// Heading lines and Word paragraphs of both: `coefficients` are the label
// and value texts of the code's coefficients (printed at 0, 10, 20).
struct OlderHotReport {
    const CManageData& data;
    std::string building;
    int calType, maxV, startP;
    std::vector<std::pair<std::string, std::string>> coefficients;
    const std::string& maxTemp;
    const std::string& minTemp;
    const std::string& keepRatio;
    const std::string& envTemp;
};
std::vector<ReportLine> OlderHotReportLines(const OlderHotReport& r);
std::vector<WordParagraph> OlderHotWordParagraphs(const OlderHotReport& r);

}  // namespace vexal
