/*
 * Turns fixed per-material size tables into parsed PipeSize lists and answers size look-ups,
 * velocity sizing and head-loss questions for the material a CPipeCatalogue has selected. A name
 * resolves through kMaterials to a code, a Hazen-Williams C and row texts. ParsedSizes parses
 * every table once into a static store, and SelectMaterial points the catalogue's span at one of
 * them. Each look-up then walks that span in table order and takes the first matching row, so
 * table order decides which of several adequate sizes is returned.
 */
#include "refdata/pipe_catalogue.h"

#include <cmath>
#include <climits>
#include <iterator>

#include "refdata/repeated_pow.h"
#include "text/text.h"

namespace vexal {
namespace {

// Each size is kept as the text "DN, outer, inner, calc inner" and parsed when
// its material is selected; a blank outer reads as 0. Some PP-R rows carry the
// outer diameter x wall thickness as a fifth field, which nothing reads.

// Code 1, galvanised steel ("普通镀锌钢管").
constexpr const char* kRows1[] = {
    "8, 13.50, 9.00, 8.00",
    "10, 17.00, 12.50, 11.50",
    "15, 21.25, 15.75, 14.75",
    "20, 26.75, 21.25, 20.25",
    "25, 33.50, 27.00, 26.00",
    "32, 42.25, 35.75, 34.75",
    "40, 48.00, 41.00, 40.00",
    "50, 60.00, 53.00, 52.00",
    "70, 75.50, 68.00, 67.00",
    "80, 88.50, 80.50, 79.50",
    "100, 114.00, 106.00, 105.00",
    "125, 140.00, 131.00, 130.00",
    "150, 165.00, 156.00, 155.00",
    "200, 219, 199, 198",
    "250, 273, 253, 252",
    "300, 325, 305, 305",
    "350, 377, 357, 357",
};

// Code 2, thick-walled galvanised steel ("加厚镀锌钢管").
constexpr const char* kRows2[] = {
    "8, 13.50, 8.00, 7.00",
    "10, 17.00, 11.50, 10.50",
    "15, 21.25, 14.75, 13.75",
    "20, 26.75, 19.75, 18.75",
    "25, 33.50, 25.50, 24.50",
    "32, 42.25, 34.25, 33.25",
    "40, 48.00, 39.50, 38.50",
    "50, 60.00, 51.00, 50.00",
    "70, 75.50, 66.50, 65.50",
    "80, 88.50, 79.00, 78.00",
    "100, 114.00, 104.00, 103.00",
    "125, 140.00, 129.00, 128.00",
    "150, 165.00, 154.00, 153.00",
};

// Code 3, cast iron ("给水铸铁管").
constexpr const char* kRows3[] = {
    "50, 0, 49, 50",
    "75, 0, 74, 75",
    "100, 0, 99, 100",
    "125, 0, 124, 125",
    "150, 0, 149, 150",
    "200, 0, 199, 200",
    "250, 0, 249, 250",
    "300, 0, 300, 300",
    "350, 0, 350, 350",
};

// Code 4, PVC-U 0.6 MPa.
constexpr const char* kRows4[] = {
    "15, 20, 16, 16",
    "20, 25, 22, 22",
    "25, 32, 29, 29",
    "32, 40, 36, 36",
    "40, 50, 46, 46",
    "50, 63, 58, 58",
    "70, 75, 70, 70",
    "80, 90, 84, 84",
    "100, 110, 103, 103",
    "110, 125, 117, 117",
    "125, 140, 131, 131",
    "150, 160, 150, 150",
    "175, 180, 169, 169",
    "200, 200, 188, 188",
    "225, 225, 211, 211",
    "250, 250, 235, 235",
    "275, 280, 263, 263",
    "300, 315, 296, 296",
    "350, 355, 334, 334",
    "400, 400, 376, 376",
};

// Code 5, PVC-U 1.0 MPa.
constexpr const char* kRows5[] = {
    "8, 12, 9, 9",
    "10, 16, 12, 12",
    "15, 20, 16, 16",
    "20, 25, 20, 20",
    "25, 32, 27, 27",
    "32, 40, 34, 34",
    "40, 50, 43, 43",
    "50, 63, 55, 55",
    "70, 75, 67, 67",
    "80, 90, 81, 81",
    "100, 110, 99, 99",
    "110, 125, 113, 113",
    "125, 140, 126, 126",
    "150, 160, 144, 144",
    "175, 180, 162, 162",
    "200, 200, 180, 180",
};

// Code 6, PVC-C 1.6 MPa.
constexpr const char* kRows6[] = {
    "15, 20, 16.0, 16.0",
    "20, 25, 21.0, 21.0",
    "25, 32, 27.2, 27.2",
    "32, 40, 34.0, 34.0",
    "40, 50, 42.6, 42.6",
    "50, 63, 53.6, 53.6",
    "70, 75, 63.8, 63.8",
    "80, 90, 76.6, 76.6",
    "100, 110, 93.8, 93.8",
    "110, 125, 106.6, 106.6",
    "125, 140, 119.4, 119.5",
    "150, 160, 136.4, 136.4",
};

// Code 7, PVC-C 2.0 MPa.
constexpr const char* kRows7[] = {
    "15, 20, 16.0, 16.0",
    "20, 25, 20.4, 20.4",
    "25, 32, 26.2, 26.2",
    "32, 40, 32.6, 32.6",
    "40, 50, 40.8, 40.8",
    "50, 63, 51.4, 51.4",
    "70, 75, 61.4, 61.4",
    "80, 90, 73.6, 73.6",
    "100, 110, 90.0, 90.0",
    "110, 125, 102.2, 102.2",
    "125, 140, 114.6, 114.6",
    "150, 160, 130.8, 130.8",
};

// Code 8, PVC-C 2.5 MPa.
constexpr const char* kRows8[] = {
    "15, 20, 15.4, 15.4",
    "20, 25, 19.4, 19.4",
    "25, 32, 24.8, 24.8",
    "32, 40, 31.0, 31.0",
    "40, 50, 38.8, 38.8",
    "50, 63, 48.8, 48.8",
    "70, 75, 58.2, 58.2",
    "80, 90, 69.8, 69.8",
    "100, 110, 85.4, 85.4",
    "110, 125, 97.0, 97.0",
    "125, 140, 108.6, 108.6",
    "150, 160, 124.2, 124.2",
};

// Code 9, copper ("铜管").
constexpr const char* kRows9[] = {
    "15, 16, 13.6, 13.6",
    "20, 22, 20.2, 20.2",
    "25, 28, 26.2, 26.2",
    "32, 35, 32.6, 32.6",
    "40, 44, 40, 40",
    "50, 55, 51, 51",
    "65, 70, 65, 65",
    "80, 85, 80, 80",
    "100, 105, 100, 100",
    "125, 133, 128, 128",
    "150, 159, 153, 153",
    "200, 219, 209, 209",
};

// Code 10, PEX 0.6 MPa.
constexpr const char* kRows10[] = {
    "10, 16, 12.4, 12.4",
    "15, 20, 16.2, 16.2",
    "20, 25, 20.4, 20.4",
    "25, 32, 26.2, 26.2",
    "32, 40, 32.6, 32.6",
    "40, 50, 40.8, 40.8",
    "50, 63, 51.6, 51.6",
    "65, 75, 61.4, 61.4",
    "80, 90, 73.6, 73.6",
    "100, 110, 90.0, 90.0",
};

// Code 11, PEX 1.0 MPa.
constexpr const char* kRows11[] = {
    "5, 10, 6.4, 6.4",
    "8, 12, 8.4, 8.4",
    "10, 16, 11.6, 11.6",
    "15, 20, 14.4, 14.4",
    "20, 25, 18.0, 18.0",
    "25, 32, 23.2, 23.2",
    "32, 40, 29.0, 29.0",
    "40, 50, 36.2, 36.2",
    "50, 63, 45.6, 45.6",
    "65, 75, 54.4, 54.4",
    "80, 90, 65.2, 65.2",
    "100, 110, 79.8, 79.8",
};

// Code 12, PP-C 1.0 MPa.
constexpr const char* kRows12[] = {
    "15, 20, 16.2, 16.2",
    "20, 25, 20.4, 20.4",
    "25, 32, 26.0, 26.0",
    "32, 40, 33.6, 33.6",
    "40, 50, 40.8, 40.8",
    "50, 63, 51.4, 51.4",
    "65, 75, 61.2, 61.2",
    "75, 90, 73.6, 73.6",
    "100, 110, 90.0, 90.0",
    "110, 125, 102.2, 102.2",
    "125, 140, 114.4, 114.4",
};

// Code 13, PP-R 1.0 MPa.
constexpr const char* kRows13[] = {
    "15, 20, 15.4, 15.4, 20*2.3",
    "20, 25, 20.4, 20.4, 25*2.3",
    "25, 32, 26.0, 27.2, 32*3.0",
    "32, 40, 32.6, 34.0, 40*3.7",
    "40, 50, 40.8, 42.6, 50*4.6",
    "50, 63, 51.4, 53.6, 63*5.8",
    "65, 75, 61.4, 63.6, 75*6.8",
    "75, 90, 73.6, 76.6, 90*8.2",
    "100, 110, 90.0, 93.8, 110*10.0",
};

// Code 14, PP-R 1.25 MPa.
constexpr const char* kRows14[] = {
    "15, 20, 15.4, 15.4, 20*2.3",
    "20, 25, 20.4, 20.4, 25*2.3",
    "25, 32, 26.0, 26.0, 32*3.0",
    "32, 40, 32.6, 32.6, 40*3.7",
    "40, 50, 40.8, 40.8, 50*4.6",
    "50, 63, 51.4, 51.4, 63*5.8",
    "65, 75, 61.2, 61.2, 75*6.9",
    "75, 90, 73.6, 73.6, 90*8.2",
    "100, 110, 90.0, 90.0, 110*10.0",
};

// Code 15, PP-R 1.6 MPa.
constexpr const char* kRows15[] = {
    "15, 20, 15.4, 15.4, 20*2.3",
    "20, 25, 19.4, 19.4, 25*2.8",
    "25, 32, 24.8, 24.8, 32*3.6",
    "32, 40, 31.0, 31.0, 40*4.5",
    "40, 50, 38.8, 38.8, 50*5.6",
    "50, 63, 48.8, 48.8, 63*7.1",
    "65, 75, 58.2, 58.2, 75*8.4",
    "75, 90, 69.8, 69.8, 90*10.1",
    "100, 110, 85.4, 85.4, 110*12.3",
};

// Code 16, PP-R 2.0 MPa.
constexpr const char* kRows16[] = {
    "15, 20, 14.4, 14.4, 20*2.8",
    "20, 25, 18.0, 18.0, 25*3.5",
    "25, 32, 23.2, 23.2, 32*4.4",
    "32, 40, 29.0, 29.0, 40*5.5",
    "40, 50, 36.2, 36.2, 50*6.9",
    "50, 63, 45.6, 45.6, 63*8.7",
    "65, 75, 54.8, 54.8, 75*10.1",
    "75, 90, 65.4, 65.4, 90*12.3",
    "100, 110, 79.8, 79.8, 110*15.1",
};

// Code 17, aluminium-plastic composite ("铝塑复合管").
constexpr const char* kRows17[] = {
    "10, 14, 10.0, 10.0",
    "12, 16, 12.0, 12.0",
    "15, 19, 14.9, 14.9",
    "20, 24, 19.2, 19.2",
    "25, 31, 25.4, 25.4",
    "32, 39, 32.2, 32.2",
    "40, 48, 40.4, 40.4",
    "50, 59, 50.2, 50.2",
    "65, 75, 65.0, 65.0",
    "80, 90, 78.8, 78.8",
    "100, 110, 97.0, 97.0",
    "125, 140, 126.0, 126.0",
    "150, 160, 145.0, 145.0",
};

// Code 21, thin-walled stainless steel (1).
constexpr const char* kRows21[] = {
    "10, , 10.4, 10.4",
    "15, , 14.28, 14.28",
    "20, , 20.22, 20.22",
    "25, , 26.58, 26.58",
    "32, , 31.6, 31.6",
    "40, , 40.3, 40.3",
    "50, , 46.2, 46.2",
    "65, , 73.1, 73.1",
    "80, , 84.9, 84.9",
    "100, , 104.0, 104.0",
    "125, , 129.0, 129.0",
    "150, , 153.0, 153.0",
};

// Code 22, thin-walled stainless steel (2).
constexpr const char* kRows22[] = {
    "10, , 9.8, 9.8",
    "15, , 12.8, 12.8",
    "20, , 18.8, 18.8",
    "25, , 23.8, 23.8",
    "32, , 33.0, 33.0",
    "40, , 38.0, 38.0",
    "50, , 59.0, 59.0",
    "65, , 64.6, 64.6",
    "80, , 73.1, 73.1",
    "100, , 99.0, 99.0",
    "125, , 129.0, 129.0",
    "150, , 156.0, 156.0",
};

// Code 30, plastic-lined steel ("衬塑钢管").
constexpr const char* kRows30[] = {
    "15, 21.3, 12.8, 12.8",
    "20, 26.8, 18.3, 18.3",
    "25, 33.5, 24.0, 24.0",
    "32, 42.3, 32.8, 32.8",
    "40, 48.0, 38.0, 38.0",
    "50, 60.0, 50.0, 50.0",
    "70, 75.5, 65.0, 65.0",
    "80, 88.5, 76.5, 76.5",
    "100, 114.0, 102.0, 102.0",
    "125, 140.0, 128.0, 128.0",
    "150, 165.0, 151.0, 151.0",
};

// Code 31, plastic-coated steel ("涂塑钢管").
constexpr const char* kRows31[] = {
    "15, 21.3, 14.8, 14.8",
    "20, 26.8, 23.3, 23.3",
    "25, 33.5, 26.0, 26.0",
    "32, 42.3, 34.8, 34.8",
    "40, 48.0, 40.0, 40.0",
    "50, 60.0, 52.0, 52.0",
    "70, 75.5, 67.0, 67.0",
    "80, 88.5, 79.5, 79.5",
    "100, 114.0, 105.0, 105.0",
    "125, 140.0, 131.0, 131.0",
    "150, 165.0, 155.0, 155.0",
};

// Code 32, galvanised seamless steel ("镀锌无缝钢管").
constexpr const char* kRows32[] = {
    "20, 25.0, 20.0, 20.0",
    "25, 34.0, 26.0, 26.0",
    "32, 42.0, 34.0, 34.0",
    "40, 48.0, 39.0, 39.0",
    "50, 60.0, 51.0, 51.0",
    "70, 76.0, 66.0, 66.0",
    "80, 89.0, 79.0, 79.0",
    "100, 114.0, 102.0, 102.0",
    "125, 140.0, 126.0, 126.0",
    "150, 168.0, 150.0, 150.0",
};

// Code 40, plastic drainage pipe ("排水塑料管").
constexpr const char* kRows40[] = {
    "40, 40, 36.0, 36.0",
    "50, 50, 46.0, 46.0",
    "75, 75, 70.4, 70.4",
    "90, 90, 83.6, 83.6",
    "110, 110, 103.6, 103.6",
    "125, 125, 118.6, 118.6",
    "160, 160, 152.0, 152.0",
    "200, 200, 188.2, 188.2",
    "250, 250, 235.4, 235.4",
    "315, 315, 296.6, 296.6",
};

// Code 41, cast-iron drainage pipe ("排水铸铁管").
constexpr const char* kRows41[] = {
    "50, 59, 50, 50",
    "75, 85, 75, 75",
    "100, 110, 100, 100",
    "125, 136, 125, 125",
    "150, 161, 150, 150",
    "200, 212, 200, 200",
    "250, 0, 0, 250",
    "300, 0, 0, 300",
    "350, 0, 0, 350",
};

// Code 50, double-wall corrugated pipe ("双壁波纹管").
constexpr const char* kRows50[] = {
    "160, 160.0, 135.0, 135.0",
    "200, 200.0, 172.0, 172.0",
    "250, 250.0, 216.0, 216.0",
    "315, 315.0, 270.0, 270.0",
    "400, 400.0, 340.0, 340.0",
    "450, 450.0, 383.0, 383.0",
    "500, 500.0, 432.0, 432.0",
    "630, 630.0, 540.0, 540.0",
    "700, 710.0, 614.0, 614.0",
    "800, 800.0, 680.0, 680.0",
    "900, 900.0, 766.0, 766.0",
    "1000, 1000.0, 864.0, 864.0",
    "1100, 1100.0, 951.0, 951.0",
    "1200, 1200.0, 1037.0, 1037.0",
};

// Code 51, ribbed plastic pipe ("加筋塑料管").
constexpr const char* kRows51[] = {
    "150, 170.0, 151.7, 150.0",
    "225, 250.0, 223.0, 225.0",
    "300, 335.0, 299.2, 300.0",
    "400, 450.0, 401.1, 400.0",
};

// Code 52, reinforced concrete ("钢筋混凝土管").
constexpr const char* kRows52[] = {
    "150, 200.0, 150.0, 150.0",
    "200, 254.0, 200.0, 200.0",
    "300, 360.0, 300.0, 300.0",
    "400, 480.0, 400.0, 400.0",
    "500, 600.0, 500.0, 500.0",
    "600, 720.0, 600.0, 600.0",
    "700, 840.0, 700.0, 700.0",
    "800, 980.0, 800.0, 800.0",
    "900, 1080.0, 900.0, 900.0",
    "1000, 1200.0, 1000.0, 1000.0",
    "1100, 1320.0, 1100.0, 1100.0",
    "1200, 1440.0, 1200.0, 1200.0",
    "1300, 1560.0, 1300.0, 1300.0",
    "1400, 1680.0, 1400.0, 1400.0",
    "1500, 1800.0, 1500.0, 1500.0",
    "1600, 1920.0, 1600.0, 1600.0",
    "1700, 2000.0, 1700.0, 1700.0",
    "1800, 1800.0, 1800.0, 1800.0",
    "1900, 1900.0, 1900.0, 1900.0",
    "2000, 2400.0, 2000.0, 2000.0",
    "2200, 2640.0, 2200.0, 2200.0",
    "2400, 2880.0, 2400.0, 2400.0",
};

// Code 53, PVC-U plain-wall pipe ("硬聚氯乙烯平壁管").
constexpr const char* kRows53[] = {
    "110, 110.0, 103.6, 103.6",
    "160, 160.0, 150.6, 150.6",
    "200, 200.0, 188.2, 188.2",
    "250, 250.0, 235.4, 235.4",
    "315, 315.0, 296.6, 296.6",
    "400, 400.0, 376.6, 376.6",
    "500, 500.0, 470.8, 470.8",
    "630, 630.0, 593.2, 593.2",
};

// Binds one size table to its catalogue code, the names that select it and its Hazen-Williams C.
// Its position in kMaterials is also the index of its parsed sizes in ParsedSizes.
struct Material {
    // No entry uses 0, so 0 from MaterialCodeOf and CurrentCode means no material.
    int code;
    const char* names[3];  // unused slots are nullptr
    double c;              // Hazen-Williams C
    std::span<const char* const> rows;
};

// Names are tested in this order; no two rows share a name. The two spellings
// of the PP-R and PP-C names select the same table.
const Material kMaterials[] = {
    {1, {"镀锌钢管", "普通镀锌钢管", "钢管"}, 100, kRows1},
    {2, {"加厚镀锌钢管"}, 100, kRows2},
    {3, {"给水铸铁管", "陶土管", "混凝土管"}, 100, kRows3},
    {4, {"给水塑料管(UPVC)0.6MPa", "给水塑料管0.6MPa"}, 140, kRows4},
    {5, {"给水塑料管(UPVC)1.0MPa", "给水塑料管1.0MPa"}, 140, kRows5},
    {6, {"氯化聚氯乙烯管1.6MPa"}, 140, kRows6},
    {7, {"氯化聚氯乙烯管2.0MPa"}, 140, kRows7},
    {8, {"氯化聚氯乙烯管2.5MPa"}, 140, kRows8},
    {40, {"排水塑料管"}, 100, kRows40},
    {41, {"排水铸铁管"}, 100, kRows41},
    {9, {"铜管"}, 130, kRows9},
    {21, {"薄壁不锈钢管(1)"}, 130, kRows21},
    {22, {"薄壁不锈钢管(2)"}, 130, kRows22},
    {10, {"PEX(0.6MPa)"}, 140, kRows10},
    {11, {"PEX(1.0MPa)"}, 140, kRows11},
    {12, {"PP-C(1.0MPa)", "PPC(1.0MPa)"}, 140, kRows12},
    {14, {"PP-R(1.25MPa)", "PPR(1.25MPa)"}, 140, kRows14},
    {13, {"PP-R(1.0MPa)", "PPR(1.0MPa)"}, 140, kRows13},
    {15, {"PP-R(1.6MPa)", "PPR(1.6MPa)"}, 140, kRows15},
    {16, {"PP-R(2.0MPa)", "PPR(2.0MPa)"}, 140, kRows16},
    {17, {"铝塑复合管"}, 140, kRows17},
    {30, {"衬塑钢管"}, 140, kRows30},
    {31, {"涂塑钢管"}, 140, kRows31},
    {32, {"镀锌无缝钢管"}, 100, kRows32},
    {50, {"双壁波纹管"}, 100, kRows50},
    {51, {"加筋塑料管"}, 100, kRows51},
    {52, {"钢筋混凝土管"}, 100, kRows52},
    {53, {"硬聚氯乙烯平壁管"}, 100, kRows53},
};

// Linear search in kMaterials order comparing exact bytes, so a name differing in any byte, such
// as a trailing space, yields nullptr.
const Material* MaterialNamed(std::string_view name) {
    for (const Material& m : kMaterials)
        for (const char* n : m.names)
            if (n != nullptr && name == n) return &m;
    return nullptr;
}

// Codes are unique in kMaterials, so this finds the single entry; code 0 or an unlisted code gives
// nullptr.
const Material* MaterialOfCode(int code) {
    for (const Material& m : kMaterials)
        if (m.code == code) return &m;
    return nullptr;
}

// DN, then the number after each of the next three commas; a missing field
// reads as 0.
PipeSize ParseRow(std::string_view text) {
    PipeSize row;
    size_t comma = text.find(',');
    row.dn = ReadInt(text.substr(0, comma));
    double* fields[] = {&row.outer, &row.inner, &row.calcInner};
    for (double* field : fields) {
        // A row with fewer than three commas stops here and leaves the remaining fields at their
        // default 0. A row with a fifth field stops after calcInner, because the loop has only
        // three targets.
        if (comma == std::string_view::npos) break;
        // Skips past the comma so the next read starts at the field's own text: for "8, 13.50,
        // 9.00, 8.00" the first read sees " 13.50, 9.00, 8.00".
        text.remove_prefix(comma + 1);
        *field = ReadDouble(text);
        comma = text.find(',');
    }
    return row;
}

// 65 and 70 are two names of one size.
bool SameSize(int rowDn, int dn) {
    // Example: galvanised steel lists DN 70, so a request for DN 65 matches that row; a table
    // listing DN 65 likewise answers a request for DN 70.
    return rowDn == dn || ((rowDn == 65 || rowDn == 70) && (dn == 65 || dn == 70));
}

// 4 / (pi * v) for the velocity limits in use, as the sizing tables store them.
constexpr double kK08 = 1.59154943125;
// Each factor is 4 / (pi * v), with v the velocity in the name divided by ten: kK12 is 4 / (pi *
// 1.2) = 1.0610. A higher velocity gives a smaller factor and so a smaller required diameter.
constexpr double kK10 = 1.273239545;
constexpr double kK12 = 1.0610329541666668;
constexpr double kK15 = 0.8488263633333333;
constexpr double kK16 = 0.795774715625;
constexpr double kK18 = 0.7073553027777778;
constexpr double kK20 = 0.6366197725;

// Classes are tried in order from the smallest DNs up. maxDn 20 and minDn 25 leave DN 21 to 24 in
// no class, and INT_MIN and INT_MAX make the outer classes open-ended. In each class, scheme A's
// factor is that of a higher velocity than scheme B's.
constexpr VelocityClass kSchemeA[] = {
    {INT_MIN, 20, kK12}, {25, 49, kK15}, {50, 79, kK18}, {80, INT_MAX, kK20}};
constexpr VelocityClass kSchemeB[] = {
    {INT_MIN, 20, kK10}, {25, 49, kK12}, {50, 79, kK15}, {80, INT_MAX, kK18}};
// The hot schemes also leave DN 21 to 24 and DN 41 to 49 in no class, so rows there are never
// chosen.
constexpr VelocityClass kSchemeH1[] = {{INT_MIN, 20, kK10}, {25, 40, kK12}, {50, INT_MAX, kK16}};
constexpr VelocityClass kSchemeH2[] = {{INT_MIN, 20, kK08}, {25, 40, kK10}, {50, INT_MAX, kK12}};

}  // namespace

// Any scheme other than A gets scheme B's classes.
std::span<const VelocityClass> ClassesOf(VelocityScheme scheme) {
    if (scheme == VelocityScheme::A) return kSchemeA;
    return kSchemeB;
}

// Any scheme other than H1 gets scheme H2's classes.
std::span<const VelocityClass> ClassesOf(HotVelocityScheme scheme) {
    if (scheme == HotVelocityScheme::H1) return kSchemeH1;
    return kSchemeH2;
}

// From Q = pi d^2 v / 4, d = sqrt(Q k) with Q in m3/s, then scaled to mm. Example: q = 1 L/s with
// kK12 gives 1000 * sqrt(0.001061) = 32.6 mm.
double RequiredDiameter(double q, double k) {
    // A negative (or unreadable) flow must not turn into NaN, which would pass
    // no size and end on the largest one.
    if (!(q > 0)) return 0;
    return 1000.0 * std::sqrt(0.001 * q * k);
}

// Example: galvanised steel DN 50 with inner 53.0 gives 50.0, and DN 150 with inner 156.0 gives
// 152.0; any other code returns calcInner unchanged.
double HotWaterDiameter(const PipeSize& row, int materialCode, int dnForAllowance) {
    if (materialCode != 1) return row.calcInner;
    if (dnForAllowance <= 40) return row.inner - 2.5;
    if (dnForAllowance >= 50 && dnForAllowance <= 100) return row.inner - 3.0;
    if (dnForAllowance >= 125) return row.inner - 4.0;
    // No allowance is laid down between the classes (41-49, 101-124).
    return row.calcInner;
}

// Example, scheme A, galvanised steel, q = 1 L/s: the first pass needs 32.6 mm, and rows DN 8 to
// 20 (calc up to 20.25) all fall short, leaving DN 20 chosen until DN 25 ends the pass. The second
// pass needs 29.1 mm; DN 25 (26.0) falls short, and DN 32 (34.75) is returned.
int PickByVelocity(std::span<const PipeSize> rows, std::span<const VelocityClass> classes,
                   double q, bool hot, int materialCode) {
    // Stays -1 only when no class covers any row, which includes an empty row list.
    int chosen = -1;
    for (const VelocityClass& cls : classes) {
        const double need = RequiredDiameter(q, cls.k);
        for (size_t i = 0; i < rows.size(); ++i) {
            const PipeSize& row = rows[i];
            if (row.dn < cls.minDn) continue;
            // Ends the pass at the first row above the class, which relies on the rows being in
            // rising DN order.
            if (row.dn > cls.maxDn) break;
            chosen = static_cast<int>(i);
            const double d = hot ? HotWaterDiameter(row, materialCode, row.dn) : row.calcInner;
            // Strictly less: a required diameter equal to a row's diameter moves on to the next
            // row.
            if (need < d) return chosen;
        }
    }
    // No row in any pass was large enough, so the last row examined is returned; when the last row
    // lies in the last class, that is the table's last row.
    return chosen;
}

// Every material's sizes, parsed once for the whole program and never
// changed afterwards, so catalogues on several threads can share them.
std::span<const PipeSize> ParsedSizes(const Material& material) {
    // A function-local static is initialised once, even when first reached from several threads at
    // once, and later calls only read it.
    static const std::vector<std::vector<PipeSize>> tables = [] {
        std::vector<std::vector<PipeSize>> all;
        all.reserve(std::size(kMaterials));
        for (const Material& m : kMaterials) {
            std::vector<PipeSize>& sizes = all.emplace_back();
            sizes.reserve(m.rows.size());
            for (const char* text : m.rows) sizes.push_back(ParseRow(text));
        }
        return all;
    }();
    // The pointer difference gives the entry's position in kMaterials, which matches the order the
    // tables were built in, so material must refer into kMaterials. The returned span points into
    // this static store and stays valid for the whole program.
    return tables[static_cast<size_t>(&material - kMaterials)];
}

bool CPipeCatalogue::SelectMaterial(std::string_view name) {
    const Material* m = MaterialNamed(name);
    // An unknown name leaves the selection as it was, and the result only tells whether an earlier
    // selection exists; this is why SelectListMaterial also checks MaterialCodeOf.
    if (m == nullptr) return !m_sizes.empty();
    // Selecting the same material by its other spelling returns here, so m_name keeps the spelling
    // first used and m_loads does not grow: "PPR(1.25MPa)" followed by "PP-R(1.25MPa)" still
    // reports "PPR(1.25MPa)".
    if (m->code == m_code) return true;
    m_code = m->code;
    m_name = std::string(name);
    m_sizes = ParsedSizes(*m);
    ++m_loads;
    return !m_sizes.empty();
}

bool CPipeCatalogue::HasSize(int dn) const {
    for (const PipeSize& row : m_sizes)
        if (SameSize(row.dn, dn)) return true;
    return false;
}

bool CPipeCatalogue::HasExactSize(int dn) const {
    for (const PipeSize& row : m_sizes)
        if (row.dn == dn) return true;
    return false;
}

// Falls back to the last row when dn is not listed, so CalcDiameterOf and HotSizeOf answer with
// that row instead of failing; only an empty list gives nullptr.
const PipeSize* CPipeCatalogue::RowFor(int dn) const {
    if (m_sizes.empty()) return nullptr;
    for (const PipeSize& row : m_sizes)
        if (SameSize(row.dn, dn)) return &row;
    return &m_sizes.back();
}

// Example: galvanised steel with d = 26.0 skips DN 25 (calc 26.0) and returns DN 32 (34.75), while
// d = 400 finds no larger row and returns DN 350.
const PipeSize* CPipeCatalogue::SizeAbove(double d) const {
    if (m_sizes.empty()) return nullptr;
    for (const PipeSize& row : m_sizes)
        if (row.calcInner > d) return &row;
    return &m_sizes.back();
}

bool CPipeCatalogue::CalcDiameterOf(int dn, double& calc) const {
    const PipeSize* row = RowFor(dn);
    if (row == nullptr) return false;
    calc = row->calcInner;
    return true;
}

bool CPipeCatalogue::SizeForDiameter(double d, int& dn, double& calc) const {
    const PipeSize* row = SizeAbove(d);
    if (row == nullptr) return false;
    dn = row->dn;
    calc = row->calcInner;
    return true;
}

bool CPipeCatalogue::SizeForFlow(double q, VelocityScheme scheme, int& dn, double& calc) const {
    // Cold sizing compares calcInner; materialCode is passed but read only on the hot path.
    const int i = PickByVelocity(m_sizes, ClassesOf(scheme), q, false, m_code);
    if (i < 0) return false;
    dn = m_sizes[i].dn;
    calc = m_sizes[i].calcInner;
    return true;
}

bool CPipeCatalogue::HotSizeForFlow(double q, HotVelocityScheme scheme, double& outer, int& dn,
                                    double& hotDiameter) const {
    const int i = PickByVelocity(m_sizes, ClassesOf(scheme), q, true, m_code);
    if (i < 0) return false;
    const PipeSize& row = m_sizes[i];
    outer = row.outer;
    dn = row.dn;
    // Recomputed with the chosen row's own DN, giving the same value PickByVelocity compared
    // against.
    hotDiameter = HotWaterDiameter(row, m_code, row.dn);
    return true;
}

bool CPipeCatalogue::HotSizeForDiameter(double d, double& outer, int& dn,
                                        double& hotDiameter) const {
    const PipeSize* row = SizeAbove(d);
    if (row == nullptr) return false;
    outer = row->outer;
    dn = row->dn;
    hotDiameter = HotWaterDiameter(*row, m_code, row->dn);
    return true;
}

bool CPipeCatalogue::HotSizeOf(int dn, double& outer, double& hotDiameter) const {
    const PipeSize* row = RowFor(dn);
    if (row == nullptr) return false;
    outer = row->outer;
    // Unlike HotSizeForFlow, the allowance follows the requested dn, not the found row's. On
    // galvanised steel, a DN 45 request falls back to the DN 350 row; since 45 lies in no
    // allowance class, it returns calcInner 357 where the row's own DN would give 357 - 4 = 353.
    hotDiameter = HotWaterDiameter(*row, m_code, dn);
    return true;
}

double CPipeCatalogue::HazenWilliamsC() const {
    const Material* m = MaterialOfCode(m_code);
    // 100 is used when no material is selected, the same C as the steel and cast-iron entries.
    return m != nullptr ? m->c : 100.0;
}

// No flow or no bore gives no loss rather than NaN or infinity in a report.
double CPipeCatalogue::HeadLossHW(double q, double d) const {
    // Written as !(q > 0) so that a NaN input also returns 0.
    if (!(q > 0) || !(d > 0)) return 0;
    const double Q = 0.001 * q;
    const double D = 0.001 * d;
    // 105 C^-1.85 D^-4.87 Q^1.85 gives kPa per metre; x 0.1 for metres of water.
    return std::pow(Q, 1.85) * RepeatedPow(D, -4.87) * RepeatedPow(HazenWilliamsC(), -1.85) * 105.0 * 0.1;
}

double CPipeCatalogue::HeadLossClassic(double q, double v, double d) const {
    if (!(d > 0)) return 0;
    const double D = 0.001 * d;
    // Codes 1 to 3 are the two galvanised steels and cast iron; their loss depends on the velocity
    // v, and q is not read.
    if (m_code == 1 || m_code == 2 || m_code == 3) {
        if (!(v > 0)) return 0;
        // At v = 1.2 the correction factor (1 + 0.867 / 1.2)^0.3 is about 1.177, making the
        // coefficient 0.000912 x 1.177 = 0.00107, the one the upper branch uses, so the two
        // branches nearly meet at the switch.
        if (v < 1.2) return 0.000912 * v * v / std::pow(D, 1.3) * std::pow(1.0 + 0.867 / v, 0.3);
        return 0.00107 * v * v / std::pow(D, 1.3);
    }
    // Other materials use only the flow, with Q in m3/s and D in m; v is not read.
    if (!(q > 0)) return 0;
    const double Q = 0.001 * q;
    return 0.000915 * std::pow(Q, 1.774) / std::pow(D, 4.774);
}

bool CPipeCatalogue::SizeAt(int i, int& dn, double& calc, double* inner, double* outer) const {
    // The check against SizeCount rejects negative and past-the-end indices before m_sizes is
    // read; inner and outer are written only when the caller passes them.
    if (i < 0 || i >= SizeCount()) return false;
    const PipeSize& row = m_sizes[i];
    dn = row.dn;
    calc = row.calcInner;
    if (inner != nullptr) *inner = row.inner;
    if (outer != nullptr) *outer = row.outer;
    return true;
}

// Static and independent of any selection, so a name can be tested before SelectMaterial, whose
// result cannot tell an unknown name apart from a known one.
int CPipeCatalogue::MaterialCodeOf(std::string_view name) {
    const Material* m = MaterialNamed(name);
    return m != nullptr ? m->code : 0;
}

// Collects every non-null slot of every entry, so both spellings of the PP-R and PP-C names
// appear.
std::vector<std::string_view> CPipeCatalogue::AcceptedNames() {
    std::vector<std::string_view> names;
    for (const Material& m : kMaterials)
        for (const char* n : m.names)
            if (n != nullptr) names.push_back(n);
    return names;
}

std::string NoSuchSizeMessage(std::string_view material, int row, int dn) {
    // material is copied into a std::string because a string_view need not end in a null
    // character, which %s requires.
    return Format("%s:第 %d 行中管径(DN) = %d 无此规格!", std::string(material).c_str(), row, dn);
}

}  // namespace vexal
