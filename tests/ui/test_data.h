#pragma once
// Test-only family data objects swapped into project nodes.
#include <memory>
#include <string>

#include "families/gs3/gs3_manage_data.h"
#include "families/ps/ps_manage_data.h"
#include "project/form_description.h"
#include "project/project.h"
#include "text/text.h"

// Every compute succeeds with one result row carrying a counter.
class ComputingGS3 : public vexal::CGS3ManageData {
public:
    bool Compute(std::string& error) override {
        if (fail) {
            error = "第 1 行: 前编号不能为空!";
            return false;
        }
        vexal::SegmentRow r;
        r.row = 1;
        r.cells.Set(1, "R" + std::to_string(++runs));
        r.cells.Set(2, "2");
        m_resultRows = {r};
        return true;
    }
    bool fail = false;
    int runs = 0;
};

// A building-sewage object with a small form description: a list that adds a
// grid column, a checked edit whose enabling depends on the list, a material
// list stored by text and a read-only field.
class SewageForm : public vexal::FormDescription {
public:
    SewageForm()
        : fields_{{"Name", "建筑类型:", vexal::FieldKind::DropList, {"甲", "乙", "丙"}},
                  {"QMax", "最大流量:", vexal::FieldKind::Edit, {}},
                  {"strMaterial", "管道材质:", vexal::FieldKind::DropList, {"排水铸铁管", "排水塑料管"}},
                  {"A", "α 值:", vexal::FieldKind::ReadOnlyEdit, {}}} {}
    std::string Caption() const override { return "排水"; }
    const std::vector<vexal::FormField>& Fields() const override { return fields_; }
    bool IsEnabled(const vexal::CManageData& data, const std::string& key) const override {
        const auto& d = static_cast<const vexal::CPSManageData&>(data);
        return key != "QMax" || d.m_nName != 2;
    }
    vexal::FieldCheck CheckEdit(vexal::CManageData& data, const std::string& key,
                                const std::string& text) const override {
        auto& d = static_cast<vexal::CPSManageData&>(data);
        if (key != "QMax" || d.GetRole() != vexal::Role::Raw) return {};
        double v = vexal::ReadDouble(text);
        if (v >= 1) {
            d.m_strQMax = vexal::Format("%0.1f(l/s)", v);
            return {};
        }
        d.m_strQMax = "2.0(l/s)";
        return {false, "最大流量不能小于 1 !"};
    }
    void ChooseItem(vexal::CManageData& data, const std::string& key, int index) const override {
        auto& d = static_cast<vexal::CPSManageData&>(data);
        if (d.GetRole() != vexal::Role::Raw) return;
        if (key == "Name") {
            d.m_nName = index;
            d.m_nA = index;  // a preset
        } else if (key == "strMaterial") {
            d.m_strMaterial = index == 0 ? "排水铸铁管" : "排水塑料管";
        }
    }

private:
    std::vector<vexal::FormField> fields_;
};

class FormSewage : public vexal::CPSManageData {
public:
    const vexal::FormDescription* Form() const override {
        static const SewageForm form;
        return &form;
    }
    std::vector<std::string> Captions(int code) const override {
        auto c = vexal::CPSManageData::Captions(code);
        if (m_nName == 1) c.push_back("附加\n列");
        return c;
    }
};

// A sewage object whose compute always fails with its own message.
class FailingSewage : public FormSewage {
public:
    bool Compute(std::string& error) override {
        error = "无法计算此系统!";
        return false;
    }
};

// Swaps the data object of node `id` for a test object of the same family.
template <class T>
T& Swap(vexal::Project& p, int id) {
    vexal::SystemNode* n = p.Find(id);
    auto d = std::make_unique<T>();
    d->CopyFrom(*n->data);
    d->m_nManageType = n->Code();
    T& ref = *d;
    n->data = std::move(d);
    return ref;
}
