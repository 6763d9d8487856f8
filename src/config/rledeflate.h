#ifndef RLEDEFLATE_H
#define RLEDEFLATE_H

#include <cstddef>
#include <vector>

/** Appends to \a out the zlib stream of the \a size bytes at \a in, byte for byte the stream
 *  that zlib's deflate() writes in one Z_FINISH call after deflateInit2(level 6, Z_DEFLATED,
 *  window bits 15, memLevel 8, Z_RLE).
 *
 *  Matching only runs (distance 1), zlib spends most of its time comparing bytes one at a time
 *  and keeping its sliding window; here runs are measured a word at a time on the whole input,
 *  and the checksum of a run is computed in one step. The block boundaries, the Huffman trees and
 *  the choice between stored, fixed and dynamic blocks follow zlib's rules exactly, so that the
 *  images written keep every byte. */
void rleZlibCompress(const unsigned char *in, size_t size, std::vector<unsigned char> &out);

#endif
