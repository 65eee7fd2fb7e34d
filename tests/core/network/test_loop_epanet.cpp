// The loop solver against an independent one: networks whose velocities all
// lie in the square-law range of the loss law (v ≥ 1.2 m/s) are given to
// EPANET (the npm package epanet-js, run under node) as pipes whose loss is
// a minor-loss coefficient on negligible friction, with emitters for the
// sprinklers; the flows must agree to 1e-6 relative. The package is
// installed into a folder of this test beside the test program; without node
// or npm (or a reachable registry) the test is skipped with a notice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "loop_networks.h"
#include "network/loop_solver.h"

using namespace vexal;
using namespace vexal::test;
namespace fs = std::filesystem;

namespace {

// EPANET works in US units inside: a minor loss is h = 0.02517·K·Q²/D⁴ (ft,
// cfs, ft) and litres per second are converted with 28.317 per cfs. Written
// as K·v²/2g in metres and m/s that is a g of 8e6/(π²·0.3048·0.02517·304.8⁴/28.317²).
double EpanetG() {
    const double pi = std::acos(-1.0);
    return 8e6 / (pi * pi * 0.3048 * 0.02517 * std::pow(304.8, 4) / (28.317 * 28.317));
}

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

const CPipeCatalogue& Steel() {
    static CPipeCatalogue cat = [] {
        CPipeCatalogue c;
        EXPECT_TRUE(c.SelectMaterial("普通镀锌钢管"));
        return c;
    }();
    return cat;
}

// Supply 0, junction 1 with a large sprinkler, 2–4 parallel paths of 1–3
// pipes between them (some with a small sprinkler on the way), and a tail of
// sprinklers beyond the junction.
LoopCase ParallelPaths(std::mt19937& rng) {
    LoopCase c;
    std::uniform_int_distribution<int> paths(2, 4), pipes(1, 3), dn(0, 1), tail(0, 2);
    std::uniform_real_distribution<double> len(2.0, 12.0), u(0, 1);
    const int dns[] = {25, 32};
    c.net.nodeCount = 2;
    c.net.supply = 0;
    const int n = paths(rng);
    for (int p = 0; p < n; ++p) {
        int at = 0;
        const int count = pipes(rng);
        for (int k = 0; k < count; ++k) {
            const int to = k + 1 == count ? 1 : c.net.nodeCount++;
            AddPipe(c, Steel(), at, to, dns[dn(rng)], len(rng), 0);
            if (to != 1 && u(rng) < 0.3) AddOutlet(c, to, 80);
            at = to;
        }
    }
    AddOutlet(c, 1, 200 + 400 * u(rng));
    int at = 1;
    for (int k = tail(rng); k > 0; --k) {
        const int to = c.net.nodeCount++;
        AddPipe(c, Steel(), at, to, 32, len(rng), 0);
        AddOutlet(c, to, 160);
        at = to;
    }
    return c;
}

std::string InpOf(const LoopCase& c, const LoopSolution& s) {
    std::ostringstream inp;
    inp.precision(17);
    inp << "[TITLE]\nloop comparison\n[JUNCTIONS]\n";
    for (int a = 0; a < c.net.nodeCount; ++a)
        if (a != c.net.supply) inp << " N" << a << " 0 0\n";
    // Pressure in metres of water: 0.01 MPa per metre.
    inp << "[RESERVOIRS]\n N" << c.net.supply << " " << 100 * s.supplyPressure << "\n[PIPES]\n";
    const double g = EpanetG();
    for (size_t j = 0; j < c.net.pipes.size(); ++j) {
        // i = 0.00107·v²/dj^1.3 m per m, so the loss over Lc is K·v²/2g with
        // K = 2g·0.00107·Lc/dj^1.3; Hazen–Williams C = 10⁶ makes friction nil.
        const double k = 2 * g * 0.00107 * c.calcLength[j] / std::pow(c.d[j] / 1000, 1.3);
        inp << " P" << j << " N" << c.net.pipes[j].from << " N" << c.net.pipes[j].to << " 1 " << c.d[j]
            << " 1000000 " << k << " Open\n";
    }
    // q = c·√P(MPa) = (c/10)·√p(m).
    inp << "[EMITTERS]\n";
    for (const LoopOutlet& o : c.net.outlets) inp << " N" << o.node << " " << o.c / 10 << "\n";
    inp << "[OPTIONS]\n Units LPS\n Headloss H-W\n Accuracy 0.0000000001\n Trials 1000\n[END]\n";
    return inp.str();
}

const char* kScript = R"(// node solve.js a.inp b.inp ... : the flows of every link of each network
const { Project, Workspace, LinkProperty, CountType } = require('epanet-js');
const fs = require('fs');
(async () => {
  const ws = new Workspace();
  await ws.loadModule();
  for (const file of process.argv.slice(2)) {
    ws.writeFile('net.inp', fs.readFileSync(file, 'utf8'));
    const model = new Project(ws);
    model.open('net.inp', 'report.rpt', 'out.bin');
    model.solveH();
    const n = model.getCount(CountType.LinkCount);
    const flows = [];
    for (let i = 1; i <= n; i++) flows.push(model.getLinkValue(i, LinkProperty.Flow).toPrecision(17));
    fs.writeFileSync(file + '.flows', flows.join('\n') + '\n');
    model.close();
  }
})().catch(err => { console.error(String(err)); process.exit(1); });
)";

}  // namespace

TEST(LoopSolverAgainstEpanet, SquareLawNetworksAgreeToOneMillionth) {
    if (!Shell("command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1"))
        GTEST_SKIP() << "node or npm is missing: the comparison with EPANET (epanet-js) is skipped";
    const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "epanet-js";
    fs::create_directories(dir);
    if (!fs::exists(dir / "node_modules" / "epanet-js" / "package.json") &&
        !Shell("npm install --prefix '" + dir.string() +
             "' epanet-js@0.9.0 --no-audit --no-fund --loglevel=error >'" + (dir / "npm.log").string() +
             "' 2>&1"))
        GTEST_SKIP() << "npm could not install epanet-js@0.9.0 (see " << (dir / "npm.log").string()
                     << "): the comparison with EPANET is skipped";
    std::ofstream(dir / "solve.js") << kScript;

    // Random networks, kept when every velocity is clear of the 1.2 m/s
    // boundary of the loss law, solved by us first.
    std::mt19937 rng(1200);
    std::vector<LoopCase> cases;
    std::vector<LoopSolution> ours;
    std::string files;
    for (int attempt = 0; attempt < 400 && cases.size() < 25; ++attempt) {
        LoopCase c = attempt % 3 == 2 ? GridCase(Steel(), rng, 2 + attempt % 2, 3, 0.6) : ParallelPaths(rng);
        for (LoopPipe& p : c.net.pipes) p.lift = 0;  // level: EPANET's nodes all at 0
        for (double& k : c.k) k *= 3;              // large flows in small pipes
        for (LoopOutlet& o : c.net.outlets) o.c *= 3;
        zp::SprinklerPipeLaw law = LawOf(c, Steel());
        LoopSolver solver(c.net, law);
        LoopSolution s;
        std::string error;
        ASSERT_TRUE(solver.SolveForLowestOutlet(0.1, s, error)) << error;
        bool square = true;
        for (size_t j = 0; j < c.d.size(); ++j)
            square = square && zp::SprinklerPipeLaw::Velocity(std::fabs(s.flow[j]), c.d[j]) >= 1.25;
        if (!square) continue;
        const fs::path inp = dir / ("net" + std::to_string(cases.size()) + ".inp");
        std::ofstream(inp) << InpOf(c, s);
        files += " '" + inp.string() + "'";
        cases.push_back(std::move(c));
        ours.push_back(std::move(s));
    }
    ASSERT_GE(cases.size(), 10u);
    ASSERT_TRUE(Shell("cd '" + dir.string() + "' && node solve.js" + files)) << "epanet-js failed";

    double worst = 0;
    for (size_t n = 0; n < cases.size(); ++n) {
        std::ifstream in(dir / ("net" + std::to_string(n) + ".inp.flows"));
        for (size_t j = 0; j < cases[n].net.pipes.size(); ++j) {
            double q = 0;
            ASSERT_TRUE(in >> q) << "network " << n << " pipe " << j;
            const double rel = std::fabs(q - ours[n].flow[j]) / std::fabs(ours[n].flow[j]);
            worst = std::max(worst, rel);
            EXPECT_LE(rel, 1e-6) << "network " << n << " pipe " << j << ": " << q << " against "
                                 << ours[n].flow[j];
        }
    }
    std::printf("%zu networks against EPANET: largest relative flow difference %.3g\n", cases.size(), worst);
}
