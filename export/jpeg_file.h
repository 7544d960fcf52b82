// The JFIF file of the encoder (export/jpeg_encoder.h) and the program's one JPEG writer.
//
// A file is SOI, APP0 (JFIF 1.01, aspect ratio 1:1, no thumbnail), a COM segment naming the
// encoder, one DQT segment per quantisation table, SOF0 (baseline), one DHT segment per Huffman
// table, the scans and EOI. The whole file is built in the encoder's Out buffer and written with
// one write.
//
// JPEG_Save_DC writes one picture at quality 92 without chroma subsampling. It returns 0 when the
// file got every byte, the errno of the failed write (the caller does not commit the file, so the old
// one stays), or -1 when it refused the picture (see Picture_Capture_Check; also a side above 65535,
// which a JPEG frame cannot hold) or could not get its memory; then nothing is written. It shows
// nothing to the user: the caller tells.
#pragma once

#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The encoder's identification text of the COM segment: a line of 31 characters, CR LF twice and a
// line of 44 characters.
std::string_view JPEG_Identification_Text();

// Appends a marker segment at nOut of the encoder's Out buffer.
void JPEG_Write_Marker(std::int32_t code);
void JPEG_Write_APP0();
void JPEG_Write_COM(std::string_view text);
void JPEG_Write_DQT(std::int32_t start, std::int32_t t);
void JPEG_Write_SOF(std::int32_t code);

// Builds the whole file of the loaded picture in Out (Huffman tables made for it); nOut is its length.
void JPEG_Build_File();
// JPEG_Build_File, then Out(0 ... nOut - 1) to the file in one write; status 0 or the write's errno.
void JPEG_Write_File(Replacing_File& file, int& status);

// Encodes a picture into `bytes` (emptied first). 0, or -1 when refused or out of memory (bytes
// empty). The progress word's low 16 bits are the start of the picture's share of the progress bar,
// its high 16 bits the width of the share; 0 shows no progress.
int JPEG_Encode_Picture(const Picture_Buffer& picture, std::int32_t progress,
                        std::vector<std::uint8_t>& bytes);

// The progress word of a single picture: the whole bar, 0 to 100.
constexpr std::int32_t JPEG_PROGRESS_WHOLE = 100 << 16;

int JPEG_Save_DC(Replacing_File& file, std::int32_t progress, const Picture_Buffer& picture);
