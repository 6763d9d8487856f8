/*
 * Draws class diagrams and formula images as one palette index per pixel, tints grey-level artwork
 * with the configured colour style, and writes both as PNG files. Image collects pixels through
 * drawing calls that clip to its area, then save() picks a palette and passes both to
 * encodePalettePng, which assembles the PNG chunks itself. ColoredImage holds RGBA pixels and goes
 * through LodePNG instead, with the same run-length compressor plugged in. Tinting goes through
 * tint() and hsl2rgb(), also for the colour markers replaced in text. The style is read once at
 * each place that uses it, so the configuration must be loaded before the first image is made.
 */
#include "image.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <lodepng.h>
#include <zlib.h>

#include "config.h"
#include "imagefont.h"
#include "indexlist.h"
#include "message.h"
#include "qregexp.h"
#include "quorvex.h"
#include "rledeflate.h"

namespace
{

struct Color
{
  uchar red;
  uchar green;
  uchar blue;
  uchar alpha;
};

// Class-diagram colours. Entries 2 and 3 are the light and dark fills; every new Image
// replaces them by the colour style's tints.
Color palette[] = {
    {0xff, 0xff, 0xff, 0x00}, // transparent background
    {0x00, 0x00, 0x00, 0xff}, // black
    {0xff, 0xff, 0xc0, 0xff}, // light fill
    {0x9f, 0x9f, 0x60, 0xff}, // dark fill
    {0x90, 0x00, 0x00, 0xff}, // dark red
    {0x00, 0x90, 0x00, 0xff}, // dark green
    {0x00, 0x00, 0x90, 0xff}, // dark blue
    {0xc0, 0xc0, 0xc0, 0xff}, // grey
};

// Formula levels on a transparent background: black with rising opacity.
const Color palette2[] = {
    {0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x2e}, {0x00, 0x00, 0x00, 0x48},
    {0x00, 0x00, 0x00, 0x5d}, {0x00, 0x00, 0x00, 0x6f}, {0x00, 0x00, 0x00, 0x80},
    {0x00, 0x00, 0x00, 0x8f}, {0x00, 0x00, 0x00, 0x9e}, {0x00, 0x00, 0x00, 0xac},
    {0x00, 0x00, 0x00, 0xb9}, {0x00, 0x00, 0x00, 0xc5}, {0x00, 0x00, 0x00, 0xd2},
    {0x00, 0x00, 0x00, 0xdd}, {0x00, 0x00, 0x00, 0xe9}, {0x00, 0x00, 0x00, 0xf4},
    {0x00, 0x00, 0x00, 0xff},
};

// Formula levels on white: opaque greys from white to black.
const Color palette3[] = {
    {0xff, 0xff, 0xff, 0xff}, {0xe0, 0xe0, 0xe0, 0xff}, {0xd0, 0xd0, 0xd0, 0xff},
    {0xc0, 0xc0, 0xc0, 0xff}, {0xb0, 0xb0, 0xb0, 0xff}, {0xa0, 0xa0, 0xa0, 0xff},
    {0x90, 0x90, 0x90, 0xff}, {0x80, 0x80, 0x80, 0xff}, {0x70, 0x70, 0x70, 0xff},
    {0x60, 0x60, 0x60, 0xff}, {0x50, 0x50, 0x50, 0xff}, {0x40, 0x40, 0x40, 0xff},
    {0x30, 0x30, 0x30, 0xff}, {0x20, 0x20, 0x20, 0xff}, {0x10, 0x10, 0x10, 0xff},
    {0x00, 0x00, 0x00, 0xff},
};

// Line and fill masks hold one bit per step of a 32-step pattern, and a set bit draws. This value
// draws everything, which lets the drawing code take its memset shortcuts.
const uint solidMask = 0xffffffff;

struct ColorStyle
{
  int hue;
  int sat;
  int gamma;
};

ColorStyle readColorStyle()
{
  return {Config_getInt("HTML_COLORSTYLE_HUE"), Config_getInt("HTML_COLORSTYLE_SAT"),
          Config_getInt("HTML_COLORSTYLE_GAMMA")};
}

/** The colour of grey level \a grey (0..255) tinted with hue (degrees), saturation (0..255)
 *  and gamma (percent). */
void tint(int grey, int hue, int sat, int gamma, uchar &red, uchar &green, uchar &blue)
{
  double r, g, b;
  // Gamma is an exponent in percent: 100 leaves the level alone, while 50 lifts grey 138 from
  // about 0.54 to 0.74. For a positive gamma, black and white stay at 0 and 1.
  double level = pow(grey / 255.0, gamma / 100.0);
  ColoredImage::hsl2rgb(hue / 360.0, sat / 255.0, level, &r, &g, &b);
  red = static_cast<uchar>(r * 255.0);
  green = static_cast<uchar>(g * 255.0);
  blue = static_cast<uchar>(b * 255.0);
}

} // namespace

// Has the signature of LodePNG's custom_zlib hook. A non-zero result makes the encoder fail, and
// the output arguments are set only on success.
unsigned pngZlibCompress(unsigned char **out, size_t *outSize, const unsigned char *in,
                         size_t inSize, const LodePNGCompressSettings *)
{
  // Diagrams are long runs of a few palette indices. Matching runs only compresses them about
  // ten times faster than LodePNG's own deflate, for files about half as large again (a few
  // hundred bytes a diagram).
  std::vector<unsigned char> z;
  rleZlibCompress(in, inSize, z);
  auto *buf = static_cast<unsigned char *>(malloc(z.size())); // freed by LodePNG
  if (buf == nullptr) return 1;
  memcpy(buf, z.data(), z.size());
  *out = buf;
  *outSize = z.size();
  return 0;
}

void usePngZlib(LodePNGState &state)
{
  state.encoder.zlibsettings.custom_zlib = pngZlibCompress;
}

namespace
{

/** Writes \a size bytes to \a fileName; false (with an error message) on failure. */
bool writeFile(const char *fileName, const unsigned char *bytes, size_t size)
{
  FILE *f = fopen(fileName, "wb");
  if (f == nullptr)
  {
    err("Could not open file %s for writing: %s\n", fileName, strerror(errno));
    return false;
  }
  bool written = fwrite(bytes, 1, size, f) == size;
  // Saved at once, because fclose may overwrite errno.
  int writeErrno = errno;
  // Buffered bytes may reach the disk only at the close, so a failing fclose counts as a failed
  // write. After a failed fwrite the first error is the one reported.
  if (fclose(f) != 0 && written)
  {
    written = false;
    writeErrno = errno;
  }
  if (!written) err("Could not write image file %s: %s\n", fileName, strerror(writeErrno));
  return written;
}

/** Encodes \a pixels with the colour modes set in \a state and writes them to \a fileName.
 *  Takes care of \a state's clean-up. */
bool encodeAndWrite(const char *fileName, const uchar *pixels, int w, int h, LodePNGState &state)
{
  state.encoder.auto_convert = 0; // keep exactly the colour type asked for
  usePngZlib(state);
  uchar *buffer = nullptr;
  size_t size = 0;
  unsigned error = lodepng_encode(&buffer, &size, pixels, static_cast<unsigned>(w),
                                  static_cast<unsigned>(h), &state);
  lodepng_state_cleanup(&state);
  bool ok = false;
  if (error)
    err("Could not encode image %s: %s\n", fileName, lodepng_error_text(error));
  else
    ok = writeFile(fileName, buffer, size);
  // Encoding may fail before anything is allocated; buffer is then still null, which free accepts.
  free(buffer);
  return ok;
}

void putBigEndian(std::vector<unsigned char> &out, uint32_t v)
{
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(v >> shift));
}

/** Makes room for a chunk's length and type; the data follows. */
size_t startChunk(std::vector<unsigned char> &out)
{
  // An offset and not a pointer, because the vector may move its storage while the chunk's data is
  // appended.
  size_t start = out.size();
  out.resize(start + 8);
  return start;
}

/** Completes the chunk begun at \a headerStart by startChunk(): its data is everything after
 *  the header's room; fills in the length and type, and appends the CRC. */
void endChunk(std::vector<unsigned char> &out, size_t headerStart, const char *type)
{
  size_t dataStart = headerStart + 8;
  uint32_t length = static_cast<uint32_t>(out.size() - dataStart);
  for (int i = 0; i < 4; i++)
  {
    out[headerStart + i] = static_cast<unsigned char>(length >> (24 - 8 * i));
    out[headerStart + 4 + i] = static_cast<unsigned char>(type[i]);
  }
  // The CRC covers the four type bytes and the data but not the length field, hence the offset and
  // the + 4. The type must therefore be filled in first, and even the empty IEND chunk has four
  // bytes to sum.
  uLong crc = crc32(0L, out.data() + headerStart + 4, static_cast<uInt>(length + 4));
  putBigEndian(out, static_cast<uint32_t>(crc));
}

} // namespace

// The caller supplies w * h indices, each below count, and four bytes per palette entry. Indices
// are one byte wide, so count may be at most 256. Nothing here checks these conditions.
std::vector<unsigned char> encodePalettePng(const unsigned char *pixels, int w, int h,
                                            const unsigned char *rgba, size_t count)
{
  size_t width = w > 0 ? static_cast<size_t>(w) : 0, height = h > 0 ? static_cast<size_t>(h) : 0;
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Only an estimate to spare reallocations; the vector still grows if the compressed rows need
  // more.
  png.reserve(128 + 3 * count + height * (width + 1) / 16);

  // The header chunk carries 13 bytes: width and height at four each, then bit depth, colour type,
  // compression method, filter method and interlace method.
  size_t chunk = startChunk(png);
  putBigEndian(png, static_cast<uint32_t>(width));
  putBigEndian(png, static_cast<uint32_t>(height));
  const unsigned char ihdr[] = {8, 3, 0, 0, 0}; // 8 bits per index, palette, no interlace
  png.insert(png.end(), ihdr, ihdr + sizeof(ihdr));
  endChunk(png, chunk, "IHDR");

  // PLTE holds red, green and blue alone, so the alpha bytes go to a separate tRNS chunk. PNG
  // requires this order: PLTE, then tRNS, then IDAT.
  chunk = startChunk(png);
  for (size_t i = 0; i < count; i++)
    png.insert(png.end(), rgba + 4 * i, rgba + 4 * i + 3);
  endChunk(png, chunk, "PLTE");

  // the alpha of each entry up to the last one that is not opaque
  size_t alphas = count;
  // Entries missing from the end of tRNS count as opaque. The diagram palette, with just entry 0
  // transparent, needs one byte; palette2 needs 15, and palette3 needs no chunk at all.
  while (alphas > 0 && rgba[4 * (alphas - 1) + 3] == 255)
    alphas--;
  if (alphas > 0)
  {
    chunk = startChunk(png);
    for (size_t i = 0; i < alphas; i++)
      png.push_back(rgba[4 * i + 3]);
    endChunk(png, chunk, "tRNS");
  }

  // every row unfiltered: a palette image gains nothing from the filters
  std::unique_ptr<unsigned char[]> rows(new unsigned char[height * (width + 1) + 1]);
  for (size_t y = 0; y < height; y++)
  {
    // Each row is a filter byte followed by width indices, so at width 3 the rows start at offsets
    // 0, 4, 8 and so on.
    unsigned char *row = &rows[y * (width + 1)];
    row[0] = 0;
    memcpy(row + 1, pixels + y * width, width);
  }
  chunk = startChunk(png);
  // The compressed stream has to be appended behind the eight bytes reserved by startChunk, as
  // endChunk takes everything after them for the chunk's data.
  rleZlibCompress(rows.get(), height * (width + 1), png);
  endChunk(png, chunk, "IDAT");

  chunk = startChunk(png);
  endChunk(png, chunk, "IEND");
  return png;
}

//----------------------------------------------------------------------------

Image::Image(int w, int h) : width(w > 0 && h > 0 ? w : 0), height(w > 0 && h > 0 ? h : 0)
{
  // The style is read for the first image only, so later constructions write the same two tints
  // into the shared palette again.
  static const ColorStyle style = readColorStyle();
  for (auto [index, level] : {std::pair{2, 235}, std::pair{3, 138}})
  {
    Color &c = palette[index];
    tint(level, style.hue, style.sat, style.gamma, c.red, c.green, c.blue);
    c.alpha = 255;
  }
  // make_unique zeroes the array, so a new image is filled with index 0, the background. If either
  // dimension is not positive both are 0, and the bounds checks then reject every pixel.
  data = std::make_unique<uchar[]>(static_cast<size_t>(width) * static_cast<size_t>(height));
}

Image::~Image() = default;

void Image::setPixel(int x, int y, uchar val)
{
  if (x >= 0 && x < width && y >= 0 && y < height) data[static_cast<size_t>(y) * width + x] = val;
}

// Outside the image the answer is 0, the same as for a background pixel.
uchar Image::getPixel(int x, int y) const
{
  if (x >= 0 && x < width && y >= 0 && y < height) return data[static_cast<size_t>(y) * width + x];
  return 0;
}

void Image::writeChar(int x, int y, char c, uchar fg)
{
  uchar ch = static_cast<uchar>(c);
  if (ch < 32 || ch > 127) return;
  int k = ch - 32;
  // The advance also selects the glyph's bits: bit 11 is the leftmost column, so a width of 7
  // gives the mask 0xfe0. The shift needs a width from 0 to 12.
  int w = imagefont::charWidth[k];
  // a glyph's columns beyond its advance are not part of it
  const uint columns = (0xfffu << (12 - w)) & 0xfffu;
  // The test uses the full 12-column cell, not the advance, so a narrow glyph near the right edge
  // takes the slower path, where setPixel clips.
  bool inside = x >= 0 && y >= 0 && x + 12 <= width && y + imagefont::charHeight <= height;
  for (int row = 0; row < imagefont::charHeight; row++)
  {
    uint bits = imagefont::glyphRows[k][row] & columns;
    if (bits == 0) continue;
    if (inside)
    {
      uchar *p = &data[static_cast<size_t>(y + row) * width + x];
      // Visits the set bits from the lowest up, clearing one each time. For bits 0x801 it paints
      // column 11 and then column 0.
      for (; bits; bits &= bits - 1)
        p[11 - __builtin_ctz(bits)] = fg;
    }
    else
    {
      for (; bits; bits &= bits - 1)
        setPixel(x + 11 - __builtin_ctz(bits), y + row, fg);
    }
  }
}

void Image::writeString(int x, int y, const char *s, uchar fg)
{
  if (s == nullptr) return;
  for (const char *p = s; *p; p++)
  {
    uchar ch = static_cast<uchar>(*p);
    // Characters without a glyph are skipped and take no space. stringLength applies the same
    // test, so a measured width equals the distance the text advances; keep the two in step.
    if (ch < 32 || ch > 127) continue;
    writeChar(x, y, *p, fg);
    x += imagefont::charWidth[ch - 32];
  }
}

uint Image::stringLength(const char *s)
{
  uint len = 0;
  if (s == nullptr) return 0;
  for (const char *p = s; *p; p++)
  {
    uchar ch = static_cast<uchar>(*p);
    if (ch >= 32 && ch <= 127) len += imagefont::charWidth[ch - 32];
  }
  return len;
}

// Both ends are included, and the part outside the image is cut off. With xs greater than xe
// nothing is drawn.
void Image::drawHorzLine(int y, int xs, int xe, uchar colIndex, uint mask)
{
  if (y < 0 || y >= height) return;
  int x0 = xs < 0 ? 0 : xs, x1 = xe >= width ? width - 1 : xe;
  if (x0 > x1) return;
  uchar *row = &data[static_cast<size_t>(y) * width];
  if (mask == solidMask)
  {
    memset(row + x0, colIndex, static_cast<size_t>(x1 - x0 + 1));
    return;
  }
  // The dash counter advances every second pixel, so horizontal dashes come out
  // as long as vertical ones look on a diagram of wide boxes.
  for (int x = x0; x <= x1; x++)
  {
    // Counted from the requested start and not from the clipped one, so cutting a line at the left
    // edge does not shift its dashes. Offsets 0, 1, 2, 3, 4 use mask bits 0, 1, 1, 2, 2.
    int k = x - xs;
    if (mask & (1u << (((k + 1) / 2) & 0x1f))) row[x] = colIndex;
  }
}

void Image::drawHorzArrow(int y, int xs, int xe, uchar colIndex, uint mask)
{
  drawHorzLine(y, xs, xe, colIndex, mask);
  // The head points right with its tip at xe: six columns going back from it, 1, 1, 3, 3, 5 and 5
  // pixels high. It is solid even when the shaft is dashed.
  for (int i = 0; i < 6; i++)
    drawVertLine(xe - i, y - i / 2, y + i / 2, colIndex, solidMask);
}

void Image::drawVertLine(int x, int ys, int ye, uchar colIndex, uint mask)
{
  if (x < 0 || x >= width) return;
  int y0 = ys < 0 ? 0 : ys, y1 = ye >= height ? height - 1 : ye;
  for (int y = y0; y <= y1; y++)
  {
    // One mask bit per pixel here, counted from the unclipped start, so the pattern repeats after
    // 32 pixels where a horizontal line takes 64.
    if (mask & (1u << ((y - ys) & 0x1f))) data[static_cast<size_t>(y) * width + x] = colIndex;
  }
}

void Image::drawVertArrow(int x, int ys, int ye, uchar colIndex, uint mask)
{
  drawVertLine(x, ys, ye, colIndex, mask);
  // The head sits at ys, the upper end, and widens downwards in the same steps as that of
  // drawHorzArrow.
  for (int i = 0; i < 6; i++)
    drawHorzLine(ys + i, x - i / 2, x + i / 2, colIndex, solidMask);
}

void Image::drawRect(int x, int y, int w, int h, uchar colIndex, uint mask)
{
  // Line ends are inclusive, hence the - 1: a box at x = 5 with width 10 covers columns 5 to 14.
  drawHorzLine(y, x, x + w - 1, colIndex, mask);
  drawHorzLine(y + h - 1, x, x + w - 1, colIndex, mask);
  drawVertLine(x, y, y + h - 1, colIndex, mask);
  drawVertLine(x + w - 1, y, y + h - 1, colIndex, mask);
}

void Image::fillRect(int x, int y, int lwidth, int lheight, uchar colIndex, uint mask)
{
  if (mask == solidMask)
  {
    // a solid box (the common case): clip it once and fill each row in one go
    int x0 = x < 0 ? 0 : x, y0 = y < 0 ? 0 : y;
    int x1 = x + lwidth > width ? width : x + lwidth;
    int y1 = y + lheight > height ? height : y + lheight;
    for (int row = y0; row < y1 && x0 < x1; row++)
      memset(&data[static_cast<size_t>(row) * width + x0], colIndex, static_cast<size_t>(x1 - x0));
    return;
  }
  // The pattern bit depends on row plus column, so it moves one pixel per row and forms diagonals.
  // A mask of alternating bits gives a checkerboard.
  for (int r = 0; r < lheight; r++)
  {
    for (int c = 0; c < lwidth; c++)
    {
      if (mask & (1u << ((r + c) & 0x1f))) setPixel(x + c, y + r, colIndex);
    }
  }
}

bool Image::save(const char *fileName, int mode)
{
  static const bool useTransparency = Config_getBool("FORMULA_TRANSPARENT");
  const Color *pal;
  size_t count;
  // Mode 0 takes the eight diagram colours, any other mode the 16 formula levels. Pixel values are
  // not checked against the palette, so the drawing code must keep them below 8 or 16.
  if (mode == 0)
  {
    pal = palette;
    count = sizeof(palette) / sizeof(palette[0]);
  }
  else
  {
    pal = useTransparency ? palette2 : palette3;
    count = 16;
  }
  // Sized for 16 entries, the largest palette here; a longer one needs a larger array.
  unsigned char rgba[16 * 4];
  for (size_t i = 0; i < count; i++)
  {
    rgba[4 * i] = pal[i].red;
    rgba[4 * i + 1] = pal[i].green;
    rgba[4 * i + 2] = pal[i].blue;
    rgba[4 * i + 3] = pal[i].alpha;
  }
  std::vector<unsigned char> png = encodePalettePng(data.get(), width, height, rgba, count);
  return writeFile(fileName, png.data(), png.size());
}

//----------------------------------------------------------------------------

void ColoredImage::hsl2rgb(double h, double s, double l, double *pRed, double *pGreen,
                           double *pBlue)
{
  // The largest of the three components; m below is the smallest, since lightness is the mean of
  // the two. Full saturation at lightness 0.5 gives v = 1 and m = 0.
  double v = (l <= 0.5) ? (l * (1.0 + s)) : (l + s - l * s);
  double r = l, g = l, b = l;
  // Black has v = 0 and would divide by zero below; it keeps the grey values set above.
  if (v > 0)
  {
    double m = l + l - v;
    double sv = (v - m) / v;
    double h6 = h * 6.0;
    // A hue outside 0..1 has no sextant and gives grey.
    int sextant = (h6 >= 0 && h6 < 6) ? static_cast<int>(h6) : -1;
    // Position within the sextant. The middle component climbs from m as mid1 or falls from v as
    // mid2, so neighbouring sextants meet without a jump: at 60 degrees sextant 1 starts with red
    // and green both at v.
    double fract = h6 - sextant;
    double vsf = v * sv * fract;
    double mid1 = m + vsf;
    double mid2 = v - vsf;
    switch (sextant)
    {
    case 0:
      r = v, g = mid1, b = m;
      break;
    case 1:
      r = mid2, g = v, b = m;
      break;
    case 2:
      r = m, g = v, b = mid1;
      break;
    case 3:
      r = m, g = mid2, b = v;
      break;
    case 4:
      r = mid1, g = m, b = v;
      break;
    case 5:
      r = v, g = m, b = mid2;
      break;
    default:
      break;
    }
  }
  *pRed = r;
  *pGreen = g;
  *pBlue = b;
}

ColoredImage::ColoredImage(int width, int height, const uchar *greyLevels, const uchar *alphaLevels,
                           int saturation, int hue, int gamma)
    : m_width(width > 0 && height > 0 ? width : 0), m_height(width > 0 && height > 0 ? height : 0),
      m_hasAlpha(alphaLevels != nullptr)
{
  size_t n = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
  m_data = std::make_unique<uchar[]>(n * 4);
  // greyLevels, and alphaLevels when given, must hold one byte per pixel, row after row.
  for (size_t i = 0; i < n; i++)
  {
    uchar *px = &m_data[i * 4];
    tint(greyLevels[i], hue, saturation, gamma, px[0], px[1], px[2]);
    px[3] = alphaLevels ? alphaLevels[i] : 255;
  }
}

ColoredImage::~ColoredImage() = default;

bool ColoredImage::save(const char *fileName)
{
  LodePNGState state;
  lodepng_state_init(&state);
  state.info_raw.colortype = LCT_RGBA;
  state.info_raw.bitdepth = 8;
  // The pixels in memory are RGBA either way. Without alpha levels they are all opaque, so LodePNG
  // is asked to store plain RGB and drops the fourth byte.
  state.info_png.color.colortype = m_hasAlpha ? LCT_RGBA : LCT_RGB;
  state.info_png.color.bitdepth = 8;
  return encodeAndWrite(fileName, m_data.get(), m_width, m_height, state);
}

//----------------------------------------------------------------------------

void writeColoredImgData(const char *dir, const ColoredImgDataItem data[])
{
  static const ColorStyle style = readColorStyle();
  // The array ends with an item whose name is null; without it the loop would run past the end.
  for (const ColoredImgDataItem *item = data; item->name; item++)
  {
    QCString fileName = QCString(dir) + "/" + item->name;
    FILE *f = fopen(fileName.data(), "wb");
    if (f)
    {
      // This open merely tests that the file can be written. It is closed again because save()
      // opens the file by name itself.
      fclose(f);
      ColoredImage img(item->width, item->height, item->content, item->alpha, style.sat, style.hue,
                       style.gamma);
      img.save(fileName.data());
    }
    else
    {
      fprintf(stderr, "Warning: Cannot open file %s for writing\n", item->name);
    }
    if (Quorvex::indexList) Quorvex::indexList->addImageFile(item->name);
  }
}

QCString replaceColorMarkers(const char *s)
{
  if (s == nullptr || *s == '\0') return QCString("");
  static const ColorStyle style = readColorStyle();
  static const QRegExp marker("##[0-9A-Fa-f][0-9A-Fa-f]");
  // Setting bit 0x20 turns upper-case letters into lower-case ones, so "8A" and "8a" both give 8 *
  // 16 + 10 = 138. The pattern admits hexadecimal digits only, so no other character gets here.
  auto hexValue = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  QGString result;
  int p = 0;
  int len = 0;
  int i;
  while ((i = marker.match(s, p, &len)) != -1)
  {
    for (int j = p; j < i; j++)
      result += s[j];
    int level = hexValue(s[i + 2]) * 16 + hexValue(s[i + 3]);
    uchar red, green, blue;
    tint(level, style.hue, style.sat, style.gamma, red, green, blue);
    // Room for '#', six digits and the terminator. "##00" becomes "#000000" for any hue and
    // saturation as long as gamma is positive.
    char colour[8];
    snprintf(colour, sizeof(colour), "#%02X%02X%02X", red, green, blue);
    result += colour;
    // Continues behind the four characters of the marker in the source text, so the inserted
    // colour is not searched again.
    p = i + len;
  }
  // The text after the last marker, or the whole input when it has none.
  result += s + p;
  return QCString(result.data());
}
