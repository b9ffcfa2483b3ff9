/* The least program that does the job of a headless picture: reads the plot
 * file, deflates a palette picture whose pixels it is given (zlib, Z_RLE,
 * memory level 6, no row filters, IDAT chunks of 8 KiB: the same PNG bytes as
 * QZVIEW's) and writes it, and a text file of a given size, each through a
 * temporary name renamed over the target (or, with --exchange, swapped with an
 * existing target by renameat2 and the old one removed). It draws nothing; the
 * benchmark of whole processes sets QZVIEW's time against it.
 * Usage: limit_picture [--exchange] PLOTFILE FRAME TEXTBYTES OUTDIR
 *        limit_picture --unpack PICTURE.png FRAME
 * FRAME holds the width and height (4 bytes each, big-endian), the number of
 * palette colours (1 byte, 0 for 256), the palette (3 bytes a colour) and the
 * colour numbers, row by row; --unpack makes it from an 8-bit palette PNG
 * without interlace, once, before the timing. */
#define _GNU_SOURCE /* renameat2 */
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

static unsigned char* readAll(const char* path, size_t* size) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return NULL;
  size_t capacity = 1 << 16, used = 0;
  unsigned char* data = malloc(capacity);
  for (;;) {
    if (used == capacity) data = realloc(data, capacity *= 2);
    ssize_t got = read(fd, data + used, capacity - used);
    if (got <= 0) break;
    used += (size_t)got;
  }
  close(fd);
  *size = used;
  return data;
}

static uint32_t bigEndian(const unsigned char* at) {
  return (uint32_t)at[0] << 24 | (uint32_t)at[1] << 16 | (uint32_t)at[2] << 8 | at[3];
}

static void putBigEndian(unsigned char* at, uint32_t value) {
  at[0] = (unsigned char)(value >> 24);
  at[1] = (unsigned char)(value >> 16);
  at[2] = (unsigned char)(value >> 8);
  at[3] = (unsigned char)value;
}

/* A chunk of `size` data bytes already at out + 8: its length, type and CRC. */
static size_t finishChunk(unsigned char* out, const char* type, size_t size) {
  putBigEndian(out, (uint32_t)size);
  memcpy(out + 4, type, 4);
  putBigEndian(out + 8 + size, (uint32_t)crc32(0, out + 4, (uInt)(size + 4)));
  return size + 12;
}

static int replaceFile(const char* path, const unsigned char* data, size_t size, int exchange) {
  char temporary[4096];
  snprintf(temporary, sizeof temporary, "%s.tmp-XXXXXX", path);
  int fd = mkostemp(temporary, O_CLOEXEC);
  if (fd < 0) return -1;
  fchmod(fd, 0644);
  if (write(fd, data, size) != (ssize_t)size || close(fd) != 0) return -1;
  if (exchange && renameat2(AT_FDCWD, temporary, AT_FDCWD, path, RENAME_EXCHANGE) == 0) return unlink(temporary);
  return rename(temporary, path);
}

/* The FRAME file of an 8-bit palette PNG, inflated with zlib. */
static int unpack(const char* pngPath, const char* framePath) {
  size_t size;
  unsigned char* png = readAll(pngPath, &size);
  if (png == NULL || size < 33) return 1;
  uint32_t width = bigEndian(png + 16), height = bigEndian(png + 20);
  unsigned char* frame = malloc(9 + 768 + (size_t)width * height);
  unsigned char* pixels = frame + 9 + 768;
  unsigned char* raw = malloc(((size_t)width + 1) * height);
  size_t colours = 0;
  z_stream stream;
  memset(&stream, 0, sizeof stream);
  inflateInit(&stream);
  stream.next_out = raw;
  stream.avail_out = (uInt)(((size_t)width + 1) * height);
  for (size_t at = 8; at + 12 <= size;) {
    uint32_t length = bigEndian(png + at);
    const unsigned char* type = png + at + 4;
    if (memcmp(type, "PLTE", 4) == 0) {
      colours = length / 3;
      memcpy(frame + 9, png + at + 8, length);
    } else if (memcmp(type, "IDAT", 4) == 0) {
      stream.next_in = png + at + 8;
      stream.avail_in = length;
      inflate(&stream, Z_NO_FLUSH);
    }
    at += 12 + length;
  }
  inflateEnd(&stream);
  for (uint32_t y = 0; y < height; ++y) {
    if (raw[y * ((size_t)width + 1)] != 0) return 1; /* only pictures without row filters */
    memcpy(pixels + (size_t)y * width, raw + y * ((size_t)width + 1) + 1, width);
  }
  putBigEndian(frame, width);
  putBigEndian(frame + 4, height);
  frame[8] = (unsigned char)colours;
  memmove(frame + 9 + 3 * colours, pixels, (size_t)width * height);
  return replaceFile(framePath, frame, 9 + 3 * colours + (size_t)width * height, 0) == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "--unpack") == 0) return unpack(argv[2], argv[3]);
  int exchange = argc > 1 && strcmp(argv[1], "--exchange") == 0;
  if (argc != 5 + exchange) {
    fputs("usage: limit_picture [--exchange] PLOTFILE FRAME TEXTBYTES OUTDIR\n", stderr);
    return 2;
  }
  char** arg = argv + 1 + exchange;
  size_t plotSize, frameSize;
  unsigned char* plot = readAll(arg[0], &plotSize);
  unsigned char* frame = readAll(arg[1], &frameSize);
  if (plot == NULL || frame == NULL || frameSize < 9) return 1;
  const uint32_t width = bigEndian(frame), height = bigEndian(frame + 4);
  const size_t colours = frame[8] == 0 ? 256 : frame[8];
  const unsigned char* palette = frame + 9;
  const unsigned char* pixels = palette + 3 * colours;

  /* The rows, each after its filter byte, and the PNG around their stream. */
  const size_t rowBytes = (size_t)width + 1, rawSize = rowBytes * height;
  unsigned char* raw = malloc(rawSize);
  for (uint32_t y = 0; y < height; ++y) {
    raw[y * rowBytes] = 0;
    memcpy(raw + y * rowBytes + 1, pixels + (size_t)y * width, width);
  }
  z_stream stream;
  memset(&stream, 0, sizeof stream);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 6, Z_RLE) != Z_OK) return 1;
  const size_t bound = deflateBound(&stream, rawSize);
  unsigned char* deflated = malloc(bound);
  stream.next_in = raw;
  stream.avail_in = (uInt)rawSize;
  stream.next_out = deflated;
  stream.avail_out = (uInt)bound;
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return 1;
  const size_t deflatedSize = stream.total_out;

  enum { idatSize = 8192 };
  unsigned char* png = malloc(8 + 25 + 12 + 3 * colours + deflatedSize + (deflatedSize / idatSize + 1) * 12 + 12);
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  memcpy(png, signature, 8);
  size_t at = 8;
  putBigEndian(png + at + 8, width);
  putBigEndian(png + at + 12, height);
  memcpy(png + at + 16, "\x08\x03\x00\x00\x00", 5);
  at += finishChunk(png + at, "IHDR", 13);
  memcpy(png + at + 8, palette, 3 * colours);
  at += finishChunk(png + at, "PLTE", 3 * colours);
  for (size_t done = 0; done < deflatedSize;) {
    const size_t part = deflatedSize - done < idatSize ? deflatedSize - done : idatSize;
    memcpy(png + at + 8, deflated + done, part);
    at += finishChunk(png + at, "IDAT", part);
    done += part;
  }
  at += finishChunk(png + at, "IEND", 0);

  char path[4096];
  snprintf(path, sizeof path, "%s/final.png", arg[3]);
  if (replaceFile(path, png, at, exchange) != 0) return 1;
  const size_t textBytes = (size_t)strtoul(arg[2], NULL, 10);
  unsigned char* text = malloc(textBytes + 1);
  memset(text, ' ', textBytes);
  for (size_t i = 0; i < textBytes; i += 81) text[i] = '\n';
  snprintf(path, sizeof path, "%s/final.txt", arg[3]);
  if (replaceFile(path, text, textBytes, exchange) != 0) return 1;
  return 0;
}
