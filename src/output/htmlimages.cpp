// The built-in images of the HTML output, drawn here as grey levels and alpha masks so the
// repository holds no binary files. The grey images are tinted when written; the search
// images are encoded once as PNG files and written as they are.

#include "htmlimages.h"

#include <lodepng.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

/** A column of \a h grey levels going evenly from \a top to \a bottom. */
Bytes gradient(int h, int top, int bottom)
{
  Bytes b((size_t)h);
  for (int y = 0; y < h; y++)
    b[(size_t)y] = (unsigned char)(top + (bottom - top) * y / (h > 1 ? h - 1 : 1));
  return b;
}

/** A \a w x \a h table of \a f(x, y). */
Bytes draw(int w, int h, const std::function<int(int, int)> &f)
{
  Bytes b((size_t)(w * h));
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
    {
      int v = f(x, y);
      b[(size_t)(y * w + x)] = (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v);
    }
  return b;
}

/** Coverage of a soft disc ring of radius \a r and width \a wd around (cx, cy). */
int ring(double x, double y, double cx, double cy, double r, double wd)
{
  double d = std::fabs(std::hypot(x - cx, y - cy) - r);
  return d < wd / 2 ? 255 : d < wd / 2 + 1 ? (int)(255 * (wd / 2 + 1 - d)) : 0;
}

struct ColoredImages
{
  Bytes tabA = gradient(36, 0x68, 0x40);
  Bytes tabB = gradient(36, 0xF4, 0xDC);
  Bytes tabH = gradient(36, 0x78, 0x50);
  Bytes tabS = draw(1, 36, [](int, int y) { return y < 2 || y > 33 ? 0xE0 : 0xA8; });
  Bytes navH = gradient(12, 0xF6, 0xE4);
  Bytes navF = gradient(56, 0xEE, 0xD0);
  // breadcrumb separator: a thin ">" over the bar
  Bytes bcGrey = draw(8, 30, [](int, int) { return 0x70; });
  Bytes bcAlpha = draw(8, 30,
                       [](int x, int y)
                       {
                         if (y < 7 || y > 22) return 0;
                         int pos = 1 + (y <= 14 ? (y - 7) * 5 / 7 : (22 - y) * 5 / 8);
                         return x == pos || x == pos + 1 ? 200 : 0;
                       });
  Bytes logoGrey;
  Bytes logoAlpha;
  // folding triangles and the small arrow of the table of contents
  Bytes triGrey = draw(9, 9, [](int, int) { return 0x50; });
  Bytes closedAlpha =
      draw(9, 9, [](int x, int y) { return x >= 2 && std::abs(y - 4) <= 6 - x ? 255 : 0; });
  Bytes openAlpha =
      draw(9, 9, [](int x, int y) { return y >= 2 && std::abs(x - 4) <= 6 - y ? 255 : 0; });
  Bytes bdwnGrey = draw(7, 8, [](int, int) { return 0x60; });
  Bytes bdwnAlpha =
      draw(7, 8, [](int x, int y) { return y >= 2 && std::abs(x - 3) <= 5 - y ? 255 : 0; });
  // the synchronise toggle of the navigation tree: a circle of arrows
  Bytes syncAlpha = draw(24, 24,
                         [](int x, int y)
                         {
                           int a = ring(x + 0.5, y + 0.5, 12, 12, 7, 2.5);
                           bool head =
                               (x >= 15 && x <= 20 && y >= 3 && y <= 8 && x - 15 >= y - 3) ||
                               (x >= 3 && x <= 8 && y >= 15 && y <= 20 && 8 - x >= 20 - y);
                           return head ? 255 : a;
                         });
  Bytes syncOnGrey = draw(24, 24, [](int, int) { return 0x40; });
  Bytes syncOffGrey = draw(24, 24, [](int, int) { return 0xA0; });
  std::vector<ColoredImgDataItem> table;

  ColoredImages()
  {
    // the logo: the program's name in the built-in font
    const int w = 104, h = 31;
    Image img(w, h);
    img.writeString(8, 10, "quorvex", 1);
    logoGrey = draw(w, h, [](int, int) { return 0x40; });
    logoAlpha = draw(w, h, [&](int x, int y) { return img.getPixel(x, y) ? 255 : 0; });
    table = {
        {"tab_a.png", 1, 36, tabA.data(), nullptr},
        {"tab_b.png", 1, 36, tabB.data(), nullptr},
        {"tab_h.png", 1, 36, tabH.data(), nullptr},
        {"tab_s.png", 1, 36, tabS.data(), nullptr},
        {"nav_h.png", 1, 12, navH.data(), nullptr},
        {"nav_f.png", 1, 56, navF.data(), nullptr},
        {"bc_s.png", 8, 30, bcGrey.data(), bcAlpha.data()},
        {"quorvex.png", 104, 31, logoGrey.data(), logoAlpha.data()},
        {"closed.png", 9, 9, triGrey.data(), closedAlpha.data()},
        {"open.png", 9, 9, triGrey.data(), openAlpha.data()},
        {"bdwn.png", 7, 8, bdwnGrey.data(), bdwnAlpha.data()},
        {"sync_on.png", 24, 24, syncOnGrey.data(), syncAlpha.data()},
        {"sync_off.png", 24, 24, syncOffGrey.data(), syncAlpha.data()},
        {nullptr, 0, 0, nullptr, nullptr},
    };
  }
};

/** One search image as a PNG file in memory. */
struct Png
{
  Bytes bytes;
  Png(int w, int h, const std::function<unsigned(int, int)> &rgba)
  {
    Bytes px((size_t)(w * h * 4));
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
      {
        unsigned v = rgba(x, y);
        unsigned char *p = &px[(size_t)((y * w + x) * 4)];
        p[0] = (unsigned char)(v >> 24), p[1] = (unsigned char)(v >> 16);
        p[2] = (unsigned char)(v >> 8), p[3] = (unsigned char)v;
      }
    // always 8-bit RGBA, so every reader and the tests see the same kind of file
    LodePNGState state;
    lodepng_state_init(&state);
    state.encoder.auto_convert = 0;
    state.info_png.color.colortype = LCT_RGBA;
    state.info_png.color.bitdepth = 8;
    unsigned char *out = nullptr;
    size_t size = 0;
    if (lodepng_encode(&out, &size, px.data(), (unsigned)w, (unsigned)h, &state) == 0)
      bytes.assign(out, out + size);
    free(out);
    lodepng_state_cleanup(&state);
  }
};

const unsigned kFrame = 0xB0B0B0FF, kField = 0xFFFFFFFF, kNone = 0x00000000;

unsigned magnifier(int x, int y, bool arrow)
{
  int a = ring(x + 0.5, y + 0.5, 8, 8, 4.5, 1.8);
  if (a) return 0x60606000u | (unsigned)a;
  if (x >= 11 && x <= 14 && y >= 11 && y <= 14 && std::abs(x - y) <= 1) return 0x606060FF;
  if (arrow && y >= 13 && y <= 15 && x >= 15 && x <= 19 && std::abs(x - 17) <= 15 - y)
    return 0x606060FF;
  return kNone;
}

/** The rounded end of the search field: \a left for the left end. */
unsigned fieldEnd(int x, int y, bool left)
{
  int cx = left ? 9 : 10;
  bool inside = left ? x >= cx : x <= cx;
  double d = std::hypot(x + 0.5 - (cx + 0.5), y + 0.5 - 9.5);
  if (y == 0 || y == 18) return inside || d < 9 ? kFrame : kNone;
  if (inside) return kField;
  if (d < 8.5) return kField;
  if (d < 9.5) return kFrame;
  return kNone;
}

struct SearchImages
{
  Png magSel{20, 19, [](int x, int y) { return magnifier(x, y, true); }};
  Png mag{20, 19, [](int x, int y) { return magnifier(x, y, false); }};
  Png left{20, 19, [](int x, int y) { return fieldEnd(x, y, true); }};
  Png middle{1, 19, [](int, int y) { return y == 0 || y == 18 ? kFrame : kField; }};
  Png right{20, 19, [](int x, int y) { return fieldEnd(x, y, false); }};
  Png close{11, 11, [](int x, int y) {
              return std::abs(x - y) <= 0 || std::abs(x + y - 10) <= 0 ? 0x707070FF : kNone;
            }};
  img_data_item client[6];
  img_data_item server[5];
  SearchImages()
      : client{{"mag_sel.png", magSel.bytes.data(), (unsigned)magSel.bytes.size()},
               {"search_l.png", left.bytes.data(), (unsigned)left.bytes.size()},
               {"search_m.png", middle.bytes.data(), (unsigned)middle.bytes.size()},
               {"search_r.png", right.bytes.data(), (unsigned)right.bytes.size()},
               {"close.png", close.bytes.data(), (unsigned)close.bytes.size()},
               {nullptr, nullptr, 0}},
        server{{"mag.png", mag.bytes.data(), (unsigned)mag.bytes.size()},
               {"search_l.png", left.bytes.data(), (unsigned)left.bytes.size()},
               {"search_m.png", middle.bytes.data(), (unsigned)middle.bytes.size()},
               {"search_r.png", right.bytes.data(), (unsigned)right.bytes.size()},
               {nullptr, nullptr, 0}}
  {
  }
};
} // namespace

const ColoredImgDataItem *coloredTabData()
{
  static const ColoredImages images;
  return images.table.data();
}

static const SearchImages &searchImages()
{
  static const SearchImages images;
  return images;
}

const img_data_item *searchClientData()
{
  return searchImages().client;
}

const img_data_item *searchServerData()
{
  return searchImages().server;
}
