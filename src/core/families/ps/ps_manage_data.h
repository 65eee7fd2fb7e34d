#pragma once
// Building sewage (codes 201, 202, print copies 211, 212).
#include "project/manage_data.h"

namespace vexal {

class CPSManageData : public ManageDataOf<CPSManageData> {
public:
    static constexpr int kBase = 201;
    CPSManageData();

    int m_nName = 1;        // building; 1 = "住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间"
    int m_nAerate = 0;      // 0 "仅有伸顶通气管", 1 "有专用通气立管或主通气立管"
    int m_nAcross = 0;      // horizontal pipe type, recorded and printed only
    int m_nA = 0;           // α list index, 0 = "1.5"
    std::string m_strQMax = "2.0(l/s)";
    int m_nMaterial = 1;    // 0 "排水铸铁管", 1 "排水塑料管"

    static const std::vector<KeyField<CPSManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    void SetKeyText(size_t index, std::string_view value) override;
    void AfterRead() override;

private:
    // Which material keys the last read supplied: files from before the
    // material name was stored carry only the index.
    bool materialNameSet_ = false;
    bool materialIndexSet_ = false;
};

}  // namespace vexal
