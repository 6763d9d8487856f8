/*
 * Checks the picture writers by drawing on bitmaps or handing over grey levels, saving PNG files
 * and comparing what a separate decoder reads back with exact colours, alphas and palette indexes.
 * setStyle() fixes the colour options that the tints depend on; the fixture calls it before each
 * of its tests and lends them a temporary directory. Since the options are read once per run, a
 * different style is tried in a process of its own. Shapes and glyphs are compared as text through
 * region(). The last test compares the palette writer byte for byte with LodePNG fed by zlib.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <lodepng.h>
#include <zlib.h>

#include "config.h"
#include "foundation/tempdir_fixture.h"
#include "image.h"
#include "pngdecode.h"

namespace
{

// The colour-style options as the option table defines them, for test programs that run
// before the table has every option.
void setStyle(int hue, int sat, int gamma, bool formulaTransparent)
{
  // The null checks allow repeated calls: an option is added the first time, or left alone when
  // the table already holds it, and the assignments below set its value in either case.
  Config *cfg = Config::instance();
  cfg->create();
  if (!cfg->get("HTML_COLORSTYLE_HUE")) cfg->addInt("HTML_COLORSTYLE_HUE", "", 0, 359, 220);
  if (!cfg->get("HTML_COLORSTYLE_SAT")) cfg->addInt("HTML_COLORSTYLE_SAT", "", 0, 255, 100);
  if (!cfg->get("HTML_COLORSTYLE_GAMMA")) cfg->addInt("HTML_COLORSTYLE_GAMMA", "", 40, 240, 80);
  if (!cfg->get("FORMULA_TRANSPARENT")) cfg->addBool("FORMULA_TRANSPARENT", "", true);
  Config_getInt("HTML_COLORSTYLE_HUE") = hue;
  Config_getInt("HTML_COLORSTYLE_SAT") = sat;
  Config_getInt("HTML_COLORSTYLE_GAMMA") = gamma;
  Config_getBool("FORMULA_TRANSPARENT") = formulaTransparent;
}

// Alpha of palette entry \a i: a tRNS chunk may leave out the trailing opaque entries.
int alphaOf(const Png &png, size_t i)
{
  // When just entry 0 is transparent, trns may hold a single byte: i = 0 reads it and i = 7 falls
  // through to 255. An empty trns makes each entry opaque.
  return i < png.trns.size() ? png.trns[i] : 255;
}

// Rows of a bitmap region as text, '#' for pixels of a non-zero index.
std::string region(const Image &img, int x0, int y0, int w, int h)
{
  // The colour index is lost here, so tests that care which colour was drawn also call getPixel().
  // A window may reach past the bitmap, since getPixel() gives 0 there and the text shows a dot.
  std::string s;
  for (int y = y0; y < y0 + h; y++)
  {
    for (int x = x0; x < x0 + w; x++)
      s += img.getPixel(x, y) ? '#' : '.';
    s += '\n';
  }
  return s;
}

// Fixture for tests that read the style options or write files. gtest builds a new object for each
// test, so each one gets its own dir, and SetUp() restores hue 220, saturation 100, gamma 80 and
// transparent formulas before the body runs.
class ImageTest : public ::testing::Test
{
protected:
  void SetUp() override { setStyle(220, 100, 80, true); }
  TempDir dir;
};

} // namespace

// Inputs and outputs are fractions, with hue 1.0 being a full turn, so 1/12 is 30 degrees, the
// middle of the first of six sextants. There red is at its maximum and green has climbed half way,
// giving (1, 0.5, 0). A hue below 0 or from 1 up gives the grey of the lightness, as a saturation
// of 0 does.
TEST(Hsl2Rgb, ConvertsEachSextantAndFallsBackToGrey)
{
  // Light red has h = 0, s = 1, l = 0.75: its largest component is l + s - l * s = 1 and its
  // smallest 2 * l - 1 = 0.5. The formula for dark colours, l * (1 + s), would give 1.5 here.
  struct Case
  {
    double h, s, l, r, g, b;
  } cases[] = {
      {0.0, 1.0, 0.5, 1.0, 0.0, 0.0},       // red
      {1.0 / 12, 1.0, 0.5, 1.0, 0.5, 0.0},  // sextant 0, half way
      {0.25, 1.0, 0.5, 0.5, 1.0, 0.0},      // sextant 1
      {1.0 / 3, 1.0, 0.5, 0.0, 1.0, 0.0},   // green
      {0.5, 1.0, 0.5, 0.0, 1.0, 1.0},       // sextant 3 start: cyan
      {2.0 / 3, 1.0, 0.5, 0.0, 0.0, 1.0},   // blue
      {0.75, 1.0, 0.5, 0.5, 0.0, 1.0},      // sextant 4
      {11.0 / 12, 1.0, 0.5, 1.0, 0.0, 0.5}, // sextant 5
      {0.0, 1.0, 0.75, 1.0, 0.5, 0.5},      // light red: l above one half
      {0.3, 0.0, 0.4, 0.4, 0.4, 0.4},       // no saturation: grey
      {1.0, 1.0, 0.5, 0.5, 0.5, 0.5},       // hue 1 is outside the wheel
      {-0.1, 1.0, 0.5, 0.5, 0.5, 0.5},      // so is a negative hue
      {7.0, 1.0, 0.3, 0.3, 0.3, 0.3},       {0.4, 1.0, 0.0, 0.0, 0.0, 0.0}, // black
  };
  for (const Case &c : cases)
  {
    // No colour component can be -1, so an output that hsl2rgb() leaves unset fails the
    // comparison.
    double r = -1, g = -1, b = -1;
    ColoredImage::hsl2rgb(c.h, c.s, c.l, &r, &g, &b);
    SCOPED_TRACE(testing::Message() << "h=" << c.h << " s=" << c.s << " l=" << c.l);
    EXPECT_NEAR(r, c.r, 1e-9);
    EXPECT_NEAR(g, c.g, 1e-9);
    EXPECT_NEAR(b, c.b, 1e-9);
  }
}

TEST_F(ImageTest, ReplacesGreyMarkersWithTheStyleColours)
{
  struct Case
  {
    // In ###80 the first # is copied and the marker starts at the second, giving ##6884BD. ##8g
    // lacks a second hex digit and ##8 ends too early, so both stay as they are. #808080 has a
    // single # and is an ordinary colour.
    const char *in, *out;
  } cases[] = {
      {"##80", "#6884BD"},
      {"##C0", "#B6C4DF"},
      {"##c0", "#B6C4DF"},
      {"##00", "#000000"},
      {"##FF", "#FFFFFF"},
      {"a { color: ##80; background: ##c0 }\n", "a { color: #6884BD; background: #B6C4DF }\n"},
      {"###80", "##6884BD"},
      {"##8g and ##8", "##8g and ##8"},
      {"no markers # here ##", "no markers # here ##"},
      {"#808080", "#808080"},
  };
  for (const Case &c : cases)
    EXPECT_STREQ(replaceColorMarkers(c.in).data(), c.out) << c.in;
  EXPECT_TRUE(replaceColorMarkers("").isEmpty());
  EXPECT_TRUE(replaceColorMarkers(nullptr).isEmpty());
}

TEST(ColoredImage, TintsGreyLevelsAndKeepsAlpha)
{
  const uchar grey[] = {0x80, 0xC0, 0, 255, 235, 138};
  const uchar alpha[] = {0, 50, 100, 150, 200, 255};
  // After the two arrays come saturation, hue and gamma, another order than setStyle() takes.
  // getData() holds four bytes a pixel, so channel c of pixel i is at i * 4 + c; pixel 4, level
  // 235, starts at byte 16.
  ColoredImage img(3, 2, grey, alpha, 100, 220, 80);
  const int expected[][4] = {{0x68, 0x84, 0xBD, 0}, {0xB6, 0xC4, 0xDF, 50}, {0, 0, 0, 100},
                             {255, 255, 255, 150},  {232, 236, 245, 200},   {117, 143, 194, 255}};
  for (int i = 0; i < 6; i++)
    for (int c = 0; c < 4; c++)
      EXPECT_EQ(img.getData()[i * 4 + c], expected[i][c]) << "pixel " << i;

  // Without saturation a level becomes the grey 255 * (g / 255) ^ (gamma / 100), truncated.
  struct Case
  {
    // For level 128, gamma 100 leaves 128, gamma 80 brightens it to 146 and gamma 240 darkens it
    // to 48, because 255 * (128 / 255) ^ 2.4 is about 48.8 and the fraction is cut off. Levels 0
    // and 255 stay put under any positive exponent.
    int gamma;
    std::vector<int> levels;
  } cases[] = {{80, {0, 3, 84, 146, 209, 255}},
               {100, {0, 1, 64, 128, 200, 255}},
               {240, {0, 0, 9, 48, 142, 255}}};
  const uchar levels[] = {0, 1, 64, 128, 200, 255};
  for (const Case &c : cases)
  {
    // A null alpha pointer still gives four bytes a pixel, with the fourth set to 255. Hue has no
    // effect at saturation 0.
    ColoredImage g(6, 1, levels, nullptr, 0, 220, c.gamma);
    for (int i = 0; i < 6; i++)
    {
      for (int ch = 0; ch < 3; ch++)
        EXPECT_EQ(g.getData()[i * 4 + ch], c.levels[i]) << "gamma " << c.gamma;
      EXPECT_EQ(g.getData()[i * 4 + 3], 255);
    }
  }
}

// The alpha pointer chooses the format: given an array, save() writes PNG colour type 6 with four
// bytes a pixel; given null, type 2 with three. The tints are the same in both.
TEST_F(ImageTest, ColoredImagePngIsRgbaWithAlphaAndRgbWithout)
{
  const uchar grey[] = {0x80, 0xC0, 0x00, 0xFF};
  const uchar alpha[] = {10, 20, 30, 40};
  ColoredImage withAlpha(2, 2, grey, alpha, 100, 220, 80);
  ColoredImage opaque(2, 2, grey, nullptr, 100, 220, 80);
  ASSERT_TRUE(withAlpha.save((dir / "a.png").c_str()));
  ASSERT_TRUE(opaque.save((dir / "b.png").c_str()));

  Png a = decodePng(dir / "a.png");
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.width, 2);
  EXPECT_EQ(a.height, 2);
  EXPECT_EQ(a.colorType, 6);
  EXPECT_EQ(a.pixels, (std::vector<unsigned char>{0x68, 0x84, 0xBD, 10, 0xB6, 0xC4, 0xDF, 20, 0, 0,
                                                  0, 30, 255, 255, 255, 40}));
  Png b = decodePng(dir / "b.png");
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.colorType, 2);
  EXPECT_EQ(b.pixels, (std::vector<unsigned char>{0x68, 0x84, 0xBD, 0xB6, 0xC4, 0xDF, 0, 0, 0, 255,
                                                  255, 255}));
}

// With 0 as its second argument, save() writes the eight diagram colours. Entries 2 and 3 are the
// tints of grey levels 235 and 138 under the style options. Entry 0 is the index of an untouched
// pixel, so its zero alpha makes the background transparent.
TEST_F(ImageTest, DiagramPngHasTheStylePaletteAndTransparentBackground)
{
  Image img(13, 5);
  img.setPixel(0, 0, 1);
  img.setPixel(12, 4, 7);
  // The arguments are column, row, width, height, colour and mask. This covers columns 2 to 4 and
  // rows 1 to 2, so (4, 2) is its last pixel and (2, 3), checked below as 0, lies just under it.
  img.fillRect(2, 1, 3, 2, 2, 0xffffffff);
  img.setPixel(6, 2, 3);
  ASSERT_TRUE(img.save((dir / "diagram.png").c_str(), 0));

  Png png = decodePng(dir / "diagram.png");
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.width, 13);
  EXPECT_EQ(png.height, 5);
  EXPECT_EQ(png.colorType, 3);
  EXPECT_EQ(png.bitDepth, 8);
  std::vector<std::vector<int>> palette = {{255, 255, 255}, {0, 0, 0},      {232, 236, 245},
                                           {117, 143, 194}, {144, 0, 0},    {0, 144, 0},
                                           {0, 0, 144},     {192, 192, 192}};
  EXPECT_EQ(png.palette, palette);
  // Only the background is transparent.
  for (int i = 0; i < 8; i++)
    EXPECT_EQ(alphaOf(png, i), i == 0 ? 0 : 255) << i;
  // Pixels are stored row by row, (x, y) at y * 13 + x. The corner (12, 4) is 4 * 13 + 12 = 64,
  // the last of 65; padded rows or swapped axes would move it.
  ASSERT_EQ(png.pixels.size(), 65u);
  EXPECT_EQ(png.pixels[0], 1);
  EXPECT_EQ(png.pixels[64], 7);
  EXPECT_EQ(png.pixels[1 * 13 + 2], 2);
  EXPECT_EQ(png.pixels[2 * 13 + 4], 2);
  EXPECT_EQ(png.pixels[2 * 13 + 6], 3);
  EXPECT_EQ(png.pixels[3 * 13 + 2], 0);
}

// With 1 as its second argument and FORMULA_TRANSPARENT on, save() writes sixteen black entries
// that differ in alpha alone, so a formula bitmap may use the indexes 0 to 15.
TEST_F(ImageTest, FormulaPngUsesSixteenAlphaLevels)
{
  Image img(16, 1);
  for (int i = 0; i < 16; i++)
    img.setPixel(i, 0, static_cast<uchar>(i));
  ASSERT_TRUE(img.save((dir / "formula.png").c_str(), 1));

  Png png = decodePng(dir / "formula.png");
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.colorType, 3);
  ASSERT_EQ(png.palette.size(), 16u);
  for (const auto &entry : png.palette)
    EXPECT_EQ(entry, (std::vector<int>{0, 0, 0}));
  // The ramp is not linear: index 1 already has alpha 46, where even steps of 255 / 15 would give
  // 17, and index 8 has 172 instead of 136.
  const int alpha[] = {0, 46, 72, 93, 111, 128, 143, 158, 172, 185, 197, 210, 221, 233, 244, 255};
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(alphaOf(png, i), alpha[i]) << i;
  std::vector<unsigned char> ramp;
  for (int i = 0; i < 16; i++)
    ramp.push_back(static_cast<unsigned char>(i));
  EXPECT_EQ(png.pixels, ramp);
}

// Runs in its own process: sets another style, checks what it gives and exits with 0 when right.
static void checkOtherStyle(const std::string &path)
{
  // This comes before the first call that reads a colour, because what is read then holds for the
  // rest of the process. With saturation 0 and gamma 100 a grey level maps to itself, so ##EB
  // gives #EBEBEB.
  setStyle(0, 0, 100, false);
  bool ok = replaceColorMarkers("##80##EB").str() == "#808080#EBEBEB";
  Image formula(2, 1);
  formula.setPixel(1, 0, 15);
  ok = ok && formula.save(path.c_str(), 1);
  Png f = decodePng(path);
  // Opaque formulas fade from white at index 0 to black at index 15, with alpha 255 throughout.
  // The size check comes first so that && stops before an index beyond the palette's end.
  ok = ok && f.palette.size() == 16 && f.palette[0] == std::vector<int>{255, 255, 255} &&
       f.palette[1] == std::vector<int>{224, 224, 224} &&
       f.palette[15] == std::vector<int>{0, 0, 0} && f.pixels == std::vector<unsigned char>{0, 15};
  for (int i = 0; i < 16; i++)
    ok = ok && alphaOf(f, i) == 255;
  Image diagram(1, 1);
  ok = ok && diagram.save(path.c_str(), 0);
  Png d = decodePng(path);
  ok = ok && d.palette.size() == 8 && d.palette[2] == std::vector<int>{235, 235, 235} &&
       d.palette[3] == std::vector<int>{138, 138, 138};
  // The parent matches this text on standard error as well as the exit status. The function has to
  // end in exit(), since EXPECT_EXIT counts a statement that returns as a failure.
  fprintf(stderr, ok ? "style ok\n" : "style wrong\n");
  exit(ok ? 0 : 1);
}

// The options are read once per run, so another style needs a fresh process.
TEST(ImageStyleTest, OtherStyleAndOpaqueFormulasInAFreshProcess)
{
  // The threadsafe style starts the test program again and runs just this test up to the death
  // statement, so the child has read no option yet. A plain fork would inherit whatever earlier
  // tests had read.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempDir dir;
  EXPECT_EXIT(checkOtherStyle(dir / "f.png"), testing::ExitedWithCode(0), "style ok");
}

// The first two paths fail on opening. /dev/full opens normally and refuses the data, and with
// buffered output a file this small may not fail before the flush or close, so the result of
// save() has to cover those steps too.
TEST_F(ImageTest, SaveReportsAFileThatCannotBeWritten)
{
  const uchar grey[] = {0};
  Image img(2, 2);
  ColoredImage colored(1, 1, grey, nullptr, 100, 220, 80);
  // A missing directory, a directory, and a device that is always full.
  for (const std::string &path : {dir / "missing/dir/x.png", dir.path(), std::string("/dev/full")})
  {
    testing::internal::CaptureStderr();
    bool imageSaved = img.save(path.c_str(), 0);
    bool coloredSaved = colored.save(path.c_str());
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(imageSaved) << path;
    EXPECT_FALSE(coloredSaved) << path;
    EXPECT_NE(errors.find(path), std::string::npos) << errors;
  }
}

// Valid columns are 0 to 3 and rows 0 to 2. Comparing the whole bitmap after the stray writes
// catches one that landed elsewhere: without a column check, (4, 0) would have offset 0 * 4 + 4,
// which is pixel (0, 1).
TEST_F(ImageTest, PixelsOutsideTheBitmapAreIgnored)
{
  Image img(4, 3);
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 4; x++)
      EXPECT_EQ(img.getPixel(x, y), 0);
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {-100000, 100000}})
  {
    img.setPixel(x, y, 5);
    EXPECT_EQ(img.getPixel(x, y), 0);
  }
  EXPECT_EQ(region(img, 0, 0, 4, 3), "....\n....\n....\n");
  img.setPixel(3, 2, 6);
  EXPECT_EQ(img.getPixel(3, 2), 6);
  // Shapes may run off every edge.
  img.drawRect(-2, -2, 10, 10, 1, 0xffffffff);
  // Nothing is compared after these calls, which just have to return. The next test checks which
  // pixels a clipped shape leaves.
  img.drawHorzArrow(1, -5, 2, 1, 0xffffffff);
  img.drawVertArrow(0, 1, 20, 1, 0xffffffff);
  img.fillRect(-3, -3, 20, 20, 1, 1);
  img.writeString(-5, -5, "Wide text", 1);
}

// A shape that runs off an edge keeps exactly its pixels inside: drawn on a small bitmap at
// an offset, it looks like the same window of the shape drawn whole on a large one, with the
// dashes and glyph columns counted from where the shape starts, not from the edge.
TEST_F(ImageTest, ClippedShapesKeepTheirInsidePixels)
{
  using Draw = void (*)(Image &, int, int);
  // The lambdas capture nothing, so they convert to the plain function pointer Draw. Each places
  // its shape relative to (x, y), which lets one function draw it whole or partly outside.
  struct Case
  {
    const char *what;
    Draw draw;
  } cases[] = {
      {"text", [](Image &img, int x, int y) { img.writeString(x, y, "Wg@%|}", 1); }},
      {"dashed horizontal",
       [](Image &img, int x, int y) { img.drawHorzLine(y, x, x + 29, 1, 0xf0c3a5e1); }},
      {"solid horizontal",
       [](Image &img, int x, int y) { img.drawHorzLine(y, x, x + 29, 1, 0xffffffff); }},
      {"dashed vertical",
       [](Image &img, int x, int y) { img.drawVertLine(x, y, y + 29, 1, 0xf0c3a5e1); }},
      {"arrows",
       [](Image &img, int x, int y)
       {
         img.drawHorzArrow(y + 3, x, x + 20, 1, 0xcccccccc);
         img.drawVertArrow(x + 4, y, y + 20, 1, 0xffffffff);
       }},
  };
  const int w = 9, h = 7;
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    Image whole(100, 80);
    c.draw(whole, 20, 20);
    // At dx = -35 the 30-pixel lines end at column -6 and leave nothing; at dx = 10, the last
    // step, they start beyond the 9 columns. The windows compared stay inside the large bitmap, as
    // 20 - dx lies between 10 and 55.
    for (int dx = -35; dx <= 12; dx += 3)
      for (int dy = -33; dy <= 10; dy += 3)
      {
        Image part(w, h);
        c.draw(part, dx, dy);
        // Column p of the part shows column p - dx of the shape, which is at 20 + p - dx in the
        // whole picture, so the window starts at 20 - dx. For dx = -5 that is 25, and a dash
        // counter restarted at the edge would show another pattern.
        EXPECT_EQ(region(part, 0, 0, w, h), region(whole, 20 - dx, 20 - dy, w, h))
            << "at " << dx << "," << dy;
      }
  }
}

// Pixel k of a vertical line uses bit k mod 32 of the mask. A horizontal line spends two pixels on
// a bit after the first, so pixel k uses bit (k + 1) / 2, also mod 32. For 0x33333333, with bits 0
// and 1 set and 2 and 3 clear, that gives three pixels on, then four off.
TEST_F(ImageTest, DashMasksSetTheDrawnPixels)
{
  struct Case
  {
    uint mask;
    const char *horz, *vert; // 16 pixels each
  } cases[] = {
      {0x33333333, "###....####....#", "##..##..##..##.."},
      {0xffffffff, "################", "################"},
      {0x55555555, "#..##..##..##..#", "#.#.#.#.#.#.#.#."},
      {0x00000001, "#...............", "#..............."},
      {0, "................", "................"},
  };
  for (const Case &c : cases)
  {
    Image img(20, 20);
    // Both end coordinates belong to the line, so 2 to 17 is 16 pixels. Starting at 2 keeps the
    // row and the column from crossing at the corner.
    img.drawHorzLine(0, 2, 17, 1, c.mask);
    img.drawVertLine(0, 2, 17, 1, c.mask);
    std::string horz, vert;
    for (int k = 0; k < 16; k++)
    {
      horz += img.getPixel(2 + k, 0) ? '#' : '.';
      vert += img.getPixel(0, 2 + k) ? '#' : '.';
    }
    EXPECT_EQ(horz, c.horz) << std::hex << c.mask;
    EXPECT_EQ(vert, c.vert) << std::hex << c.mask;
    // These are the pixels just before and after each line. Indexes are not negative, so the sum
    // is 0 exactly when all four are untouched.
    EXPECT_EQ(img.getPixel(1, 0) + img.getPixel(18, 0) + img.getPixel(0, 1) + img.getPixel(0, 18),
              0);
  }
  // Bits repeat every 32 pixels; the horizontal counter reaches bit 31 only after 62 pixels.
  Image wide(100, 100);
  // Bits 0 and 31 light vertical pixels 0, 31, 32, 63, 64 and 95. Bit 31 alone lights horizontal
  // pixels 61 and 62, since (61 + 1) / 2 and (62 + 1) / 2 both give 31 in whole numbers.
  wide.drawVertLine(0, 0, 99, 1, 0x80000001);
  wide.drawHorzLine(99, 0, 99, 1, 0x80000000);
  for (int k : {0, 31, 32, 63, 64, 95})
    EXPECT_EQ(wide.getPixel(0, k), 1) << k;
  for (int k : {1, 30, 33, 62})
    EXPECT_EQ(wide.getPixel(0, k), 0) << k;
  for (int k : {61, 62})
    EXPECT_EQ(wide.getPixel(k, 99), 1) << k;
  for (int k : {60, 63})
    EXPECT_EQ(wide.getPixel(k, 99), 0) << k;
}

TEST_F(ImageTest, ArrowsRectanglesAndFills)
{
  Image img(12, 9);
  // The row comes first, then the two columns. The arrow points to its right end; with mask 0 the
  // shaft in columns 0 to 3 stays blank and the head fills columns 4 to 9.
  img.drawHorzArrow(4, 0, 9, 1, 0);
  EXPECT_EQ(region(img, 0, 0, 12, 9), "............\n"
                                      "............\n"
                                      "....##......\n"
                                      "....####....\n"
                                      "....######..\n" // the mask hides the shaft, not the head
                                      "....####....\n"
                                      "....##......\n"
                                      "............\n"
                                      "............\n");
  Image up(9, 9);
  // Here the column comes first, then the two rows, and the arrow points to the upper end. The
  // head is 1, 1, 3, 3, 5 and 5 pixels wide from row 1 to row 6; the shaft shows in rows 7 and 8.
  up.drawVertArrow(4, 1, 8, 1, 0xffffffff);
  EXPECT_EQ(region(up, 0, 0, 9, 9), ".........\n"
                                    "....#....\n"
                                    "....#....\n"
                                    "...###...\n"
                                    "...###...\n"
                                    "..#####..\n"
                                    "..#####..\n"
                                    "....#....\n"
                                    "....#....\n");
  Image box(7, 5);
  // The outline covers columns 1 to 5 and rows 1 to 3, and the fill takes the three pixels it
  // encloses. region() shows both as #, so the getPixel() calls below tell the colours apart.
  box.drawRect(1, 1, 5, 3, 1, 0xffffffff);
  box.fillRect(2, 2, 3, 1, 2, 0xffffffff);
  EXPECT_EQ(region(box, 0, 0, 7, 5), ".......\n.#####.\n.#####.\n.#####.\n.......\n");
  EXPECT_EQ(box.getPixel(3, 2), 2);
  EXPECT_EQ(box.getPixel(1, 2), 1);

  // Bit (row + column) of the mask: every third bit gives stripes rising to the right.
  Image fill(6, 3);
  // The mask has the bits set whose numbers are multiples of 3. Row 1 lights columns 2 and 5, as 1
  // + 2 = 3 and 1 + 5 = 6.
  fill.fillRect(0, 0, 6, 3, 1, 0x49249249);
  EXPECT_EQ(region(fill, 0, 0, 6, 3), "#..#..\n..#..#\n.#..#.\n");
  // A pattern fill leaves what lies under its gaps.
  Image over(3, 1);
  over.setPixel(1, 0, 7);
  over.fillRect(0, 0, 3, 1, 1, 0x5);
  EXPECT_EQ(over.getPixel(0, 0), 1);
  EXPECT_EQ(over.getPixel(1, 0), 7);
  EXPECT_EQ(over.getPixel(2, 0), 1);
}

// Characters 32 to 127 add their widths; newline, tab and the high bytes tried here add 0. The
// final sum over those 96 characters also guards widths not listed one by one, since changing a
// single width moves it away from 636.
TEST(ImageFont, StringLengthSumsTheWidthsOfPrintableCharacters)
{
  struct Case
  {
    const char *s;
    uint width;
  } cases[] = {
      {"", 0},
      {" ", 5},
      {"i", 3},
      {"W", 11},
      {"@", 12},
      {"0123456789", 70},
      {"Hello", 9 + 7 + 3 + 3 + 7},
      {"a\nb\t", 14},
      {"\xe9\xff", 0},
      {"\x7f", 5},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Image::stringLength(c.s), c.width) << c.s;
  EXPECT_EQ(Image::stringLength(nullptr), 0u);
  std::string all;
  for (int c = 32; c < 128; c++)
    all += static_cast<char>(c);
  EXPECT_EQ(Image::stringLength(all.c_str()), 636u);
}

// Draws characters 33 to 126 one at a time at (2, 2) and finds the rows they use. Capitals and
// digits span rows 0 to 8 of the 12-row box, small letters such as x start at row 2, and letters
// with a tail reach row 10 or lower.
TEST_F(ImageTest, GlyphsAreDistinctAndKeepTheirMetrics)
{
  std::map<std::string, char> seen;
  for (int c = 33; c < 127; c++)
  {
    char ch = static_cast<char>(c);
    uint w = Image::stringLength(std::string(1, ch).c_str());
    Image img(20, 16);
    img.writeChar(2, 2, ch, 1);
    // Every pixel lies inside the glyph's box, leaving its spacing column free.
    std::set<int> rows;
    for (int y = 0; y < 16; y++)
      for (int x = 0; x < 20; x++)
        if (img.getPixel(x, y))
        {
          // For a width of 7, columns 2 to 7 may hold pixels and column 8 has to stay blank, so
          // that neighbours in a string do not touch.
          EXPECT_TRUE(x >= 2 && x < 2 + static_cast<int>(w) - 1 && y >= 2 && y < 14) << ch;
          rows.insert(y - 2);
        }
    ASSERT_FALSE(rows.empty()) << "glyph " << ch << " is empty";
    std::string bits = region(img, 2, 2, 12, 12);
    // The glyph's picture is the map key, so a character drawn exactly like an earlier one is
    // caught and both are named. The text after << is evaluated on failure alone, so seen[bits]
    // adds nothing on the normal path.
    EXPECT_EQ(seen.count(bits), 0u) << ch << " looks like " << seen[bits];
    seen[bits] = ch;
    int top = *rows.begin(), bottom = *rows.rbegin();
    if (isupper(c) || isdigit(c))
    {
      EXPECT_EQ(top, 0) << ch;
      EXPECT_EQ(bottom, 8) << ch;
    }
    if (strchr("acemnorsuvwxz", ch))
    {
      EXPECT_EQ(top, 2) << ch;
      EXPECT_EQ(bottom, 8) << ch;
    }
    if (strchr("gjpqy", ch))
    {
      EXPECT_GE(bottom, 10) << ch;
    }
    if (strchr("bdfhklt", ch))
    {
      EXPECT_EQ(top, 0) << ch;
      EXPECT_EQ(bottom, 8) << ch;
    }
  }
}

TEST_F(ImageTest, WritingTextDrawsOnlyPrintableCharacters)
{
  Image plain(40, 14), mixed(40, 14);
  plain.writeString(1, 1, "AbC", 1);
  // The tab also ends the hex escape before C, which would otherwise be taken as another hex
  // digit. Skipped characters take no width, so b and C land where they do in plain.
  mixed.writeString(1, 1, "A\nb\xe9\tC\x01", 1);
  EXPECT_EQ(region(plain, 0, 0, 40, 14), region(mixed, 0, 0, 40, 14));

  // Glyphs are laid side by side by their widths: "AbC" equals three single characters.
  Image single(40, 14);
  // A is 9 wide and b is 7, so the glyphs start at columns 1, 10 and 17.
  single.writeChar(1, 1, 'A', 1);
  single.writeChar(1 + 9, 1, 'b', 1);
  single.writeChar(1 + 9 + 7, 1, 'C', 1);
  EXPECT_EQ(region(plain, 0, 0, 40, 14), region(single, 0, 0, 40, 14));

  // Unset glyph pixels keep what was there; control and high bytes draw nothing.
  Image bg(12, 14);
  bg.fillRect(0, 0, 12, 14, 4, 0xffffffff);
  bg.writeChar(0, 0, 'I', 1);
  EXPECT_EQ(bg.getPixel(0, 0), 1);
  EXPECT_EQ(bg.getPixel(1, 0), 4);
  EXPECT_EQ(bg.getPixel(0, 10), 4);
  Image none(12, 14);
  // The space has a width but no pixels. \x80 and \xff are negative where char is signed, and
  // still have to draw nothing.
  for (char c : {'\n', '\x1f', '\x80', '\xff', ' '})
    none.writeChar(0, 0, c, 1);
  EXPECT_EQ(region(none, 0, 0, 12, 14), region(Image(12, 14), 0, 0, 12, 14));
}

TEST_F(ImageTest, WritesEveryImageOfATable)
{
  static const uchar grey[] = {0x80, 0xC0, 0x00};
  static const uchar alpha[] = {1, 2, 3};
  // The entry with a null name ends the table. The same three levels serve as a 3 by 1 and a 1 by
  // 3 picture, and the null alpha makes the second one RGB.
  const ColoredImgDataItem table[] = {
      {"tab.png", 3, 1, grey, alpha},
      {"bar.png", 1, 3, grey, nullptr},
      {nullptr, 0, 0, nullptr, nullptr},
  };
  writeColoredImgData(dir.path().c_str(), table);
  Png tab = decodePng(dir / "tab.png");
  ASSERT_TRUE(tab.ok);
  EXPECT_EQ(tab.colorType, 6);
  EXPECT_EQ(tab.width, 3);
  EXPECT_EQ(tab.pixels,
            (std::vector<unsigned char>{0x68, 0x84, 0xBD, 1, 0xB6, 0xC4, 0xDF, 2, 0, 0, 0, 3}));
  Png bar = decodePng(dir / "bar.png");
  ASSERT_TRUE(bar.ok);
  EXPECT_EQ(bar.colorType, 2);
  EXPECT_EQ(bar.height, 3);

  testing::internal::CaptureStderr();
  // The directory does not exist, so neither file can be opened. The writer warns with the bare
  // file name and goes on to the next entry, which gives two warnings.
  writeColoredImgData((dir / "missing").c_str(), table);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Warning: Cannot open file tab.png for writing\n"
            "Warning: Cannot open file bar.png for writing\n");
}

// The pictures are compressed by zlib, not by LodePNG's own deflate: the files differ, the
// pictures must not. A class diagram (boxes, names, dashed and solid arrows) and a formula
// bitmap, each written by save() and by LodePNG alone, read back by the independent decoder.
TEST_F(ImageTest, ZlibCompressedPicturesDecodeToTheSamePixelsAsLodePngsOwn)
{
  for (int mode : {0, 1})
  {
    SCOPED_TRACE(mode);
    Image img(420, 130);
    if (mode == 0)
    {
      for (int i = 0; i < 4; i++)
      {
        int x = 10 + i * 100;
        img.fillRect(x, 10, 90, 24, i == 0 ? 3 : 2, 0xffffffff);
        img.drawRect(x, 10, 90, 24, 1, 0xffffffff);
        img.writeString(x + 4, 16, "java::util::List<E>", 1);
        img.drawVertArrow(x + 45, 100, 36, i % 2 ? 4 : 5, i % 2 ? 0xf0f0f0f0 : 0xffffffff);
      }
      img.drawHorzLine(100, 55, 355, 6, 0xffffffff);
      img.drawHorzArrow(120, 10, 400, 7, 0xcccccccc);
    }
    else
    {
      // The last factor blanks some tiles of 30 by 20 pixels; the others mix indexes below 16.
      // Pixel (0, 0) is in a blank tile, while (30, 0) gives 210 % 16 = 2.
      for (int y = 0; y < 130; y++)
        for (int x = 0; x < 420; x++)
          img.setPixel(x, y, (uchar)(((x * 7) ^ (y * 3)) % 16 * ((x / 30 + y / 20) % 3 != 0)));
    }
    std::string ours = dir / "ours.png", own = dir / "own.png";
    ASSERT_TRUE(img.save(ours.c_str(), mode));

    // the same picture through LodePNG's deflate, with the palette save() wrote
    Png reference = decodePng(ours);
    ASSERT_TRUE(reference.ok);
    LodePNGState state;
    lodepng_state_init(&state);
    // info_raw describes the bytes handed in and info_png the file to write. With equal palettes
    // and modes and auto_convert off, LodePNG keeps the indexes instead of choosing another colour
    // type.
    for (size_t i = 0; i < reference.palette.size(); i++)
      for (LodePNGColorMode *m : {&state.info_png.color, &state.info_raw})
        lodepng_palette_add(m, (uchar)reference.palette[i][0], (uchar)reference.palette[i][1],
                            (uchar)reference.palette[i][2], (uchar)alphaOf(reference, i));
    state.info_png.color.colortype = state.info_raw.colortype = LCT_PALETTE;
    state.info_png.color.bitdepth = state.info_raw.bitdepth = 8;
    state.encoder.auto_convert = 0;
    unsigned char *bytes = nullptr;
    size_t size = 0;
    ASSERT_EQ(lodepng_encode(&bytes, &size, img.getData(), 420, 130, &state), 0u);
    lodepng_state_cleanup(&state);
    FILE *f = fopen(own.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fwrite(bytes, 1, size, f), size);
    fclose(f);
    free(bytes);

    Png theirs = decodePng(own);
    ASSERT_TRUE(theirs.ok);
    EXPECT_EQ(reference.colorType, theirs.colorType);
    EXPECT_EQ(reference.palette, theirs.palette);
    EXPECT_EQ(reference.trns, theirs.trns);
    EXPECT_EQ(reference.pixels, theirs.pixels);
    // Comparing with the bitmap itself rules out two files that agree on a wrong picture.
    EXPECT_EQ(reference.pixels,
              std::vector<unsigned char>(img.getData(), img.getData() + 420 * 130));
  }
}

// The zlib hook on its own: what it writes inflates back to its input, and LodePNG reads the
// file it helps to write.
TEST(PngZlib, CompressesToAStreamThatInflatesToItsInput)
{
  std::vector<unsigned char> input(100000);
  for (size_t i = 0; i < input.size(); i++)
    input[i] = (unsigned char)(i % 977 < 600 ? 0 : (i * 31) % 251);
  unsigned char *out = nullptr;
  size_t outSize = 0;
  // The settings are null here, so the hook has to work without reading them. It allocates the
  // output, and the caller frees it.
  ASSERT_EQ(pngZlibCompress(&out, &outSize, input.data(), input.size(), nullptr), 0u);
  ASSERT_LT(outSize, input.size());
  unsigned char *back = nullptr;
  size_t backSize = 0;
  LodePNGDecompressSettings settings;
  lodepng_decompress_settings_init(&settings);
  EXPECT_EQ(lodepng_zlib_decompress(&back, &backSize, out, outSize, &settings), 0u);
  EXPECT_EQ(std::vector<unsigned char>(back, back + backSize), input);
  free(out);
  free(back);
}

namespace
{

// The zlib hook images were written with before they had a writer of their own.
unsigned referenceZlib(unsigned char **out, size_t *outSize, const unsigned char *in, size_t inSize,
                       const LodePNGCompressSettings *)
{
  // Zeroing the stream makes zlib use its default allocator. Window bits of 15 ask for the zlib
  // header and checksum that PNG image data needs, and Z_RLE limits matches to distance one.
  z_stream zs{};
  if (deflateInit2(&zs, 6, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return 1;
  // deflateBound() gives room for the whole output, so a single deflate() call with Z_FINISH can
  // end the stream. Any result but Z_STREAM_END is returned as an error.
  uLong bound = deflateBound(&zs, static_cast<uLong>(inSize));
  auto *buf = static_cast<unsigned char *>(malloc(bound));
  zs.next_in = const_cast<Bytef *>(in);
  zs.avail_in = static_cast<uInt>(inSize);
  zs.next_out = buf;
  zs.avail_out = static_cast<uInt>(bound);
  int rc = deflate(&zs, Z_FINISH);
  *out = buf;
  *outSize = zs.total_out;
  deflateEnd(&zs);
  return rc == Z_STREAM_END ? 0 : 1;
}

// The palette PNG as LodePNG writes it, compressed by zlib.
std::vector<unsigned char> lodePngPalette(const std::vector<unsigned char> &pixels, int w, int h,
                                          const std::vector<std::vector<unsigned char>> &palette)
{
  LodePNGState state;
  lodepng_state_init(&state);
  for (const auto &c : palette)
    for (LodePNGColorMode *m : {&state.info_png.color, &state.info_raw})
      lodepng_palette_add(m, c[0], c[1], c[2], c[3]);
  state.info_png.color.colortype = state.info_raw.colortype = LCT_PALETTE;
  state.info_png.color.bitdepth = state.info_raw.bitdepth = 8;
  state.encoder.auto_convert = 0;
  // This swaps LodePNG's deflate for zlib. Chunks and row filters remain LodePNG's work, and the
  // images' writer is measured against both.
  state.encoder.zlibsettings.custom_zlib = referenceZlib;
  unsigned char *bytes = nullptr;
  size_t size = 0;
  unsigned error = lodepng_encode(&bytes, &size, pixels.data(), static_cast<unsigned>(w),
                                  static_cast<unsigned>(h), &state);
  lodepng_state_cleanup(&state);
  std::vector<unsigned char> result;
  // On an error the result stays empty, which the caller checks. bytes may then be null, and
  // free() accepts that.
  if (error == 0) result.assign(bytes, bytes + size);
  free(bytes);
  return result;
}

} // namespace

// The images' own writer must give the very bytes LodePNG gave: headers, palette, the
// transparency chunk (left out, or cut after the last entry that is not opaque), the
// unfiltered rows and their compression.
TEST(PalettePng, IsByteForByteWhatLodePngWritesThroughZlib)
{
  using Palette = std::vector<std::vector<unsigned char>>;
  const Palette diagram = {{255, 255, 255, 0},   {0, 0, 0, 255},      {232, 236, 245, 255},
                           {117, 143, 194, 255}, {144, 0, 0, 255},    {0, 144, 0, 255},
                           {0, 0, 144, 255},     {192, 192, 192, 255}};
  // Alpha i * 17 reaches 255 at entry 15, so the transparency chunk is cut to 15 bytes. The opaque
  // greys need no chunk. With one translucent entry at index 5, six bytes remain: five opaque ones
  // and 128.
  Palette transparentLevels, opaqueGreys, holeInTheMiddle;
  for (int i = 0; i < 16; i++)
  {
    transparentLevels.push_back({0, 0, 0, static_cast<unsigned char>(i * 17)});
    opaqueGreys.push_back({static_cast<unsigned char>(255 - i * 16),
                           static_cast<unsigned char>(255 - i * 16),
                           static_cast<unsigned char>(255 - i * 16), 255});
    holeInTheMiddle.push_back(
        {static_cast<unsigned char>(i), 0, 0, static_cast<unsigned char>(i == 5 ? 128 : 255)});
  }
  struct Case
  {
    const char *what;
    int w, h;
    // The loop recognises the diagram case by the palette's address, which works because this is a
    // reference; a copy would compare unequal.
    const Palette &palette;
  } cases[] = {
      {"a class diagram", 420, 130, diagram},
      {"one pixel", 1, 1, diagram},
      {"an odd width", 37, 3, diagram},
      {"one wide row", 2011, 1, diagram},
      {"one high column", 1, 700, diagram},
      {"no pixels", 0, 0, diagram},
      {"formula levels on transparency", 151, 23, transparentLevels},
      {"formula levels on white", 151, 23, opaqueGreys},
      {"one translucent entry among opaque ones", 64, 9, holeInTheMiddle},
  };
  for (const Case &c : cases)
  {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> pixels(static_cast<size_t>(c.w) * c.h);
    if (&c.palette == &diagram)
    {
      // boxes with text-like speckle on a transparent background
      Image img(c.w, c.h);
      // The same drawing serves each diagram size and relies on clipping: on the 1 by 1 bitmap the
      // box starts at row 10, and the arrow's row is 1 - 5 = -4.
      for (int x = 0; x < c.w; x += 100)
      {
        img.fillRect(x + 10, 10, 80, 24, x % 200 ? 2 : 3, 0xffffffff);
        img.drawRect(x + 10, 10, 80, 24, 1, 0xffffffff);
        img.writeString(x + 14, 16, "List<E>", 1);
        img.drawVertArrow(x + 50, 100, 36, 4, 0xf0f0f0f0);
      }
      img.drawHorzArrow(c.h - 5, 0, c.w - 1, 7, 0xcccccccc);
      img.setPixel(c.w - 1, c.h - 1, 6);
      // For the 0 by 0 picture the vector is empty and data() may be null, which memcpy() does not
      // allow even for length 0.
      if (c.w * c.h > 0) memcpy(pixels.data(), img.getData(), pixels.size());
    }
    else
    {
      for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++)
          pixels[static_cast<size_t>(y) * c.w + x] =
              static_cast<unsigned char>(((x * 7) ^ (y * 3)) % 16 * ((x / 30 + y / 7) % 3 != 0));
    }
    // encodePalettePng() takes the entries flat, four bytes each, so sixteen entries make 64
    // bytes. Its last argument counts entries, not bytes.
    std::vector<unsigned char> rgba;
    for (const auto &e : c.palette)
      rgba.insert(rgba.end(), e.begin(), e.end());
    std::vector<unsigned char> expected = lodePngPalette(pixels, c.w, c.h, c.palette);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(encodePalettePng(pixels.data(), c.w, c.h, rgba.data(), c.palette.size()) ==
                expected);
  }
}
