/*
 * Provides the pieces both gas families build their networks from: reading and checking one pipe
 * row, the material's size list with a constant per size, the fittings length lookup, and the
 * not-settled message. ReadGasPipe is what GasRowKind fills each segment with.
 */
#include "families/gas_network.h"

#include <algorithm>
#include <cmath>

#include "network/row_numbers.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal {

bool ReadGasPipe(const SegmentRow& row, const std::string& material, const CPipeCatalogue& catalogue,
                 GasPipe& p, std::string& error) {
    RowNumbers cells(row, error);
    p.length = cells.Real(3, "管长");
    p.area = cells.Real(4, "孔口面积");
    p.elbows = cells.Int(5, "弯头");
    p.teeThrough = cells.Int(6, "三通(直通)");
    p.teeSide = cells.Int(7, "三通(侧通)");
    // The blank flag keeps an empty fittings cell apart from an entered zero.
    p.fittingsBlank = cells.Blank(8);
    p.fittings = cells.Real(8, "管件当量");
    p.dn = cells.Int(9, "管径(DN)");
    p.h = cells.Real(10, "高度差");
    // Every cell is read before this check, so the rule checks below never see an unread pipe.
    if (!cells.Ok()) return false;
    const int r = row.row;
    // Only the first broken rule sets `error`, and the result is whether `error` stayed empty. A
    // length of 2 with a height of −3 is refused because 2 < 3.
    if (p.length <= 0) {
        error = Format("第 %d 行: 管长= %0.2f 不能小等于零!", r, p.length);
    } else if (p.area < 0) {
        error = Format("第 %d 行: 孔口面积不得小于0!", r);
    } else if (p.dn != 0 && !catalogue.HasSize(p.dn)) {
        error = NoSuchSizeMessage(material, r, p.dn);
    } else if (p.length < std::fabs(p.h)) {
        error = Format("第 %d 行: 管长= %0.2f 不能小等于 高度差= %0.2f !", r, p.length, p.h);
    } else if (p.elbows < 0 || p.teeThrough < 0 || p.teeSide < 0) {
        // Negative counts would shorten the pipe and lower the losses.
        error = Format("第 %d 行: 弯头、三通个数不能小于零!", r);
    } else if (p.fittings < 0) {
        error = Format("第 %d 行: 管件当量= %0.2f 不能小于零!", r, p.fittings);
    }
    return error.empty();
}

std::vector<GasSize> GasSizes(const CPipeCatalogue& catalogue, double (*constantOf)(double d)) {
    std::vector<GasSize> sizes;
    int dn = 0;
    double d = 0;
    // The loop stops at the first index SizeAt rejects. constantOf runs once per size.
    for (int k = 0; catalogue.SizeAt(k, dn, d); ++k) sizes.push_back({dn, d, constantOf(d)});
    return sizes;
}

double FittingsLength(std::span<const GasFittings> table, int dn, const GasPipe& pipe) {
    // DN 65 becomes 70 on both sides, so either size matches the other's row, and the first
    // matching row wins. With an elbow of 1.2 m, 2 elbows and one side tee of 3.0 m, the length is
    // 5.4 m.
    if (dn == 65) dn = 70;
    for (const GasFittings& f : table) {
        if ((f.dn == 65 ? 70 : f.dn) != dn) continue;
        return f.teeSide * pipe.teeSide + f.teeThrough * pipe.teeThrough + f.elbow * pipe.elbows;
    }
    // A size the table lacks adds no fittings length.
    return 0;
}

std::string NotSettledMessage(const std::string& systemName) {
    return Format("系统 %s 的计算经多次重复仍未收敛, 请检查管网数据!", systemName.c_str());
}

}  // namespace vexal
