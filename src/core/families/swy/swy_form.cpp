// The outdoor storm form as data: the city lists that fill the formula
// parameters, enabling by mode, the checks of the typed values and the
// material's roughness.
#include "families/list_items.h"
#include "families/swy/swy_cities.h"
#include "families/swy/swy_manage_data.h"
#include "families/typed_value.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/text.h"

namespace vexal {
namespace {

// The province list starts with one blank item: no city chosen.
constexpr const char* kNoProvince = " ";

std::vector<std::string> ProvinceItems() {
    std::vector<std::string> items{kNoProvince};
    for (std::string_view p : swy::Provinces()) items.emplace_back(p);
    return items;
}

std::vector<std::string> CityItems(const std::string& province) {
    std::vector<std::string> items;
    for (std::string_view c : swy::CitiesOf(province)) items.emplace_back(c);
    return items;
}

// One typed number: its key, the member it goes to, the rule, the format of
// an accepted value, the message of a refused one and the text put instead.
struct Rule {
    const char* key;
    std::string CSWYManageData::*member;
    double lowest;
    bool strictlyAbove;  // lowest itself refused
    double below;        // values from here on refused (ψ only)
    const char* valid;
    const char* message;
    const char* reset;
};

constexpr double kNoUpperLimit = 1e300;

const Rule kRules[] = {
    {"StaCover", &CSWYManageData::m_strStaCover, 0, true, kNoUpperLimit, "%0.2f(m)",
     "起端覆土 = %0.2f(m)  不能小等于 0!", "1.00(m)"},
    {"A1", &CSWYManageData::m_strA1, 0.5, false, kNoUpperLimit, "%0.2f", "参数A1 = %0.2f  不小于 0.5!",
     "1000.00"},
    {"TotalArea", &CSWYManageData::m_strTotalArea, 0.5, false, kNoUpperLimit, "%0.1f(m2)",
     "汇流面积 = %0.1f(m2) 不得小于 0.5 (m2) ", "10000.00(m2)"},
    {"B", &CSWYManageData::m_strB, 0, false, kNoUpperLimit, "%0.2f", "参数b = %0.2f  不得小于 0.00!", "1.00"},
    {"C", &CSWYManageData::m_strC, 0.01, false, kNoUpperLimit, "%0.2f", "参数C = %0.2f  不得小于 0.01!",
     "1.00"},
    {"M", &CSWYManageData::m_strM, 0.01, false, kNoUpperLimit, "%0.2f", "折减系数m = %0.2f  不得小于 0.01!",
     "2.00"},
    {"N", &CSWYManageData::m_strN, 0.001, false, kNoUpperLimit, "%0.3f", "参数n = %0.3f  不得小于 0.001!",
     "1.000"},
    {"P", &CSWYManageData::m_strP, 0.1, false, kNoUpperLimit, "%0.1f(年)",
     "设计重现期 = %0.1f  不得小于 0.1(年)!", "1.0(年)"},
    {"Roughness", &CSWYManageData::m_strRoughness, 0.001, false, kNoUpperLimit, "%0.3f",
     "粗糙系数 = %0.3f 不得小于 0.001!", "0.013"},
    {"T1", &CSWYManageData::m_strT1, 0.1, false, kNoUpperLimit, "%0.1f(min)",
     "地面集水时间t1 = %0.1f(min) 不得小于 0.1(min)!", "5.0(min)"},
    {"U", &CSWYManageData::m_strU, 0.1, false, 1.0, "%0.3f", "径流系数t1 = %0.3f 不得小于 0.1 或大等于 1.0!",
     "0.600"},
};

// The rule's texts are fixed formats with one number, held in the table above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string FormatOne(const char* format, double v) { return Format(format, v); }
#pragma GCC diagnostic pop

class SWYForm : public FormDescription {
public:
    SWYForm()
        : fields_{
              {"strProvince", "城镇省份:", FieldKind::DropList, ProvinceItems()},
              {"strName", "城镇名称:", FieldKind::DropList, {}},
              {"CalType", "计算方式:", FieldKind::DropList, ListTexts(swy::Modes())},
              {"A1", "参数A1*:", FieldKind::Edit, {}},
              {"C", "参数C:", FieldKind::Edit, {}},
              {"B", "参数b:", FieldKind::Edit, {}},
              {"N", "参数n:", FieldKind::Edit, {}},
              {"P", "重现期P:", FieldKind::Edit, {}},
              {"M", "折减m:", FieldKind::Edit, {}},
              {"T1", "集水t1:", FieldKind::Edit, {}},
              {"U", "径流ψ:", FieldKind::Edit, {}},
              {"TotalArea", "汇水面积:", FieldKind::Edit, {}},
              {"strMaterial", "管道材质:", FieldKind::DropList, ListTexts(materials::Outdoor())},
              {"Roughness", "粗糙系数:", FieldKind::Edit, {}},
              {"StaCover", "起端覆土:", FieldKind::Edit, {}},
          } {}

    std::string Caption() const override { return "室外雨水管网"; }
    const std::vector<FormField>& Fields() const override { return fields_; }

    std::vector<std::string> Items(const CManageData& data, const FormField& field) const override {
        if (field.key == "strName") return CityItems(static_cast<const CSWYManageData&>(data).m_strProvince);
        return field.items;
    }

    // A province or city the table does not hold is shown unselected, so that
    // no city's formula is written over the stored one.
    bool FirstItemForUnknownText(const std::string& key) const override {
        return key != "strProvince" && key != "strName";
    }

    bool IsEnabled(const CManageData& data, const std::string& key) const override {
        const int mode = static_cast<const CSWYManageData&>(data).m_nCalType;
        const bool byFlow = mode == 1 || mode == 2;
        if (key == "TotalArea") return mode == 1;
        if (key == "A1" || key == "B" || key == "C" || key == "M" || key == "N" || key == "T1" ||
            key == "P" || key == "U")
            return byFlow;
        return true;
    }

    FieldCheck CheckEdit(CManageData& data, const std::string& key,
                         const std::string& text) const override {
        auto& d = static_cast<CSWYManageData&>(data);
        // Results and print copies are read-only: the form shows the stored values again.
        if (d.GetRole() != Role::Raw) return {};
        FieldCheck check;
        for (const Rule& r : kRules) {
            if (key != r.key) continue;
            double v = 0;
            auto accept = [&r](double x) {
                return (r.strictlyAbove ? x > r.lowest : x >= r.lowest) && x < r.below;
            };
            if (TakeTypedValue(*this, key, text, v, check, accept,
                               [&r](double x) { return FormatOne(r.message, x); }))
                d.*r.member = FormatOne(r.valid, v);
            else
                d.*r.member = r.reset;
        }
        return check;
    }

    void ChooseItem(CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<CSWYManageData&>(data);
        if (d.GetRole() != Role::Raw) return;
        if (key == "strProvince") {
            const std::vector<std::string_view> provinces = swy::Provinces();
            if (index == 0) {
                // The blank item: no city, and the formula stays as typed.
                d.m_strProvince.clear();
                d.m_strName.clear();
            } else if (index > 0 && static_cast<size_t>(index) <= provinces.size()) {
                d.m_strProvince = std::string(provinces[static_cast<size_t>(index) - 1]);
                ChooseItem(data, "strName", 0);
            }
        } else if (key == "strName") {
            const std::vector<std::string_view> cities = swy::CitiesOf(d.m_strProvince);
            if (index < 0 || static_cast<size_t>(index) >= cities.size()) return;
            d.m_strName = std::string(cities[static_cast<size_t>(index)]);
            if (const swy::City* c = swy::FindCity(d.m_strProvince, d.m_strName)) {
                d.m_strA1 = std::string(c->a1);
                d.m_strC = std::string(c->c);
                d.m_strB = std::string(c->b);
                d.m_strN = std::string(c->n);
            }
        } else if (key == "CalType" && InList(swy::Modes(), index)) {
            d.m_nCalType = index;
        } else if (key == "strMaterial" && InList(materials::Outdoor(), index)) {
            d.m_strMaterial = std::string(materials::Outdoor()[static_cast<size_t>(index)]);
            d.m_nMaterial = index;
            d.m_strRoughness = index == 0 ? "0.013" : "0.010";
        }
    }

private:
    std::vector<FormField> fields_;
};

}  // namespace

const FormDescription* CSWYManageData::Form() const {
    static const SWYForm form;
    return &form;
}

}  // namespace vexal
