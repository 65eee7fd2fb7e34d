#pragma once
// Commercial pipe sizes by material, sizing by velocity and the head loss of
// pressure pipes.
//
// A catalogue is a small value that each calculation holds: it names the
// material selected for its look-ups and reads that material's sizes from
// tables parsed once for the whole program and never changed, so
// calculations on several threads never see each other's selection.
// Diameters are in mm, flows in L/s, velocities in m/s.
//
// Look-ups that return a size write into the caller's variables and return
// whether they did; with no size list loaded the variables keep what the
// caller put in them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexal {

// One commercial size of a material.
struct PipeSize {
    int dn = 0;             // nominal diameter
    double outer = 0;       // 0 where the table gives none
    double inner = 0;
    double calcInner = 0;   // what sizing, velocity and head loss use
};

// Velocity limits per DN class for cold water: A for the 2001 review draft and
// GBJ15-88, B for GB50015-2003.
enum class VelocityScheme { A, B };
// Velocity limits per DN class for hot water: H1 for the older editions, H2 for
// GB50015-2003.
enum class HotVelocityScheme { H1, H2 };

// One pass of sizing by velocity: rows with minDn <= DN <= maxDn are tried
// against the diameter the flow needs at the velocity whose factor is k.
struct VelocityClass {
    int minDn;
    int maxDn;
    double k;  // 4 / (pi * v), as the sizing tables store it
};

std::span<const VelocityClass> ClassesOf(VelocityScheme scheme);
std::span<const VelocityClass> ClassesOf(HotVelocityScheme scheme);

// Diameter (mm) that carries q (L/s) at the velocity with factor k. A flow
// that is not positive needs no diameter.
double RequiredDiameter(double q, double k);

// Diameter used for hot water: the calc inner, except on galvanised steel
// (code 1), where the inner diameter less an allowance for scale chosen by
// `dnForAllowance` is used.
double HotWaterDiameter(const PipeSize& row, int materialCode, int dnForAllowance);

// The row the velocity passes choose, as an index into `rows`; -1 when no row
// was examined. Each pass walks the rows in order, skipping those below its
// class and ending at the first one above it; the first row whose diameter
// exceeds the required one ends sizing, otherwise the last row examined is the
// answer. Rows in no class (DN 21-24 for the cold schemes) are never chosen.
// `hot` compares the hot-water diameter instead of the calc inner.
int PickByVelocity(std::span<const PipeSize> rows, std::span<const VelocityClass> classes,
                   double q, bool hot, int materialCode);

class CPipeCatalogue {
public:
    // Selects the size table of the material named `name` (exact bytes). An
    // unknown name changes nothing. Returns whether a size list is selected, so
    // an unknown name after a successful selection still returns true.
    [[nodiscard]] bool SelectMaterial(std::string_view name);

    // 0 until the first successful selection.
    int CurrentCode() const { return m_code; }
    // The name the current material was selected by; empty before that.
    const std::string& MaterialName() const { return m_name; }

    // DN 65 and DN 70 count as the same size.
    bool HasSize(int dn) const;
    bool HasExactSize(int dn) const;

    // Calc inner of size dn (65/70 equivalence); the last row's when dn is not
    // in the table.
    bool CalcDiameterOf(int dn, double& calc) const;

    // The first size whose calc inner is strictly greater than d; the largest
    // size when none is.
    bool SizeForDiameter(double d, int& dn, double& calc) const;

    // Sizing by the velocity classes of the scheme.
    bool SizeForFlow(double q, VelocityScheme scheme, int& dn, double& calc) const;

    // Hot-water sizing by velocity; compares and returns the hot-water diameter.
    bool HotSizeForFlow(double q, HotVelocityScheme scheme, double& outer, int& dn,
                        double& hotDiameter) const;

    // The size SizeForDiameter chooses, with its outer and hot-water diameter.
    bool HotSizeForDiameter(double d, double& outer, int& dn, double& hotDiameter) const;

    // Outer and hot-water diameter of size dn found as CalcDiameterOf does; the
    // allowance is chosen by the requested dn.
    bool HotSizeOf(int dn, double& outer, double& hotDiameter) const;

    // Unit head loss in metres of water per metre of pipe, Hazen-Williams with
    // the material's C (100 when no material is current).
    double HeadLossHW(double q, double d) const;

    // Unit head loss in metres of water per metre of pipe by the older formulas:
    // steel and cast iron (codes 1-3) from the velocity, every other material
    // from the flow.
    double HeadLossClassic(double q, double v, double d) const;

    // Hazen-Williams C of the current material.
    double HazenWilliamsC() const;

    int SizeCount() const { return static_cast<int>(m_sizes.size()); }

    // The i-th row (from 0); false and nothing written when there is none.
    bool SizeAt(int i, int& dn, double& calc, double* inner = nullptr,
                double* outer = nullptr) const;

    // How many times this catalogue has changed its material; reselecting
    // the current material does nothing.
    int TableLoads() const { return m_loads; }

    // Material code of an accepted name; 0 for any other text.
    static int MaterialCodeOf(std::string_view name);

    // Every accepted name, in the order they are tested.
    static std::vector<std::string_view> AcceptedNames();

private:
    const PipeSize* RowFor(int dn) const;
    const PipeSize* SizeAbove(double d) const;

    int m_code = 0;
    int m_loads = 0;
    std::string m_name;
    std::span<const PipeSize> m_sizes;
};

// The message for a size that the material has not: "MATERIAL:第 ROW 行中管径(DN) = DN 无此规格!".
std::string NoSuchSizeMessage(std::string_view material, int row, int dn);

}  // namespace vexal
