/* The floor of a payroll run: the least any program can do for the same month. It reads the
 * employee payroll file whole, reads and rewrites in its place the month's slot of every
 * live employee's register record (the slot a posting replaces), and writes the bytes of
 * the run's output files (the list file, the XML file, the bank list file, taken from a
 * real run) through buffered stdio; with --durable each file is made durable at its end, as
 * the programs make theirs. A run's time over this one is its overhead.
 *
 * Usage: payroll_floor [--durable] EMPLOYEE_FILE REGISTER_FILE RECORD_SIZE SLOT_OFFSET
 *                      SLOT_SIZE [FROM TO]...
 * Exit status 0, or 1 with the failing file named on standard error. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int fail(const char* path) {
  perror(path);
  return 1;
}

/* The whole file in a buffer of *size bytes; NULL when it cannot be read. */
static char* read_whole(const char* path, long* size) {
  FILE* in = fopen(path, "rb");
  if (in == NULL) return NULL;
  long capacity = 1 << 16, used = 0;
  char* bytes = malloc((size_t)capacity);
  size_t n;
  while (bytes != NULL && (n = fread(bytes + used, 1, (size_t)(capacity - used), in)) > 0) {
    used += (long)n;
    if (used == capacity) bytes = realloc(bytes, (size_t)(capacity *= 2));
  }
  if (ferror(in)) {
    free(bytes);
    bytes = NULL;
  }
  fclose(in);
  *size = used;
  return bytes;
}

/* With `durable`, the bytes are on the disk when the file is closed, as the programs make
 * every file of a run. */
static int durable = 0;
static int close_written(FILE* f) {
  return fflush(f) != 0 || (durable && fsync(fileno(f)) != 0) || fclose(f) != 0;
}

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], "--durable") == 0) {
    durable = 1;
    --argc;
    ++argv;
  }
  if (argc < 6 || argc % 2 != 0) {
    fprintf(stderr,
            "usage: payroll_floor [--durable] EMPLOYEE_FILE REGISTER_FILE RECORD_SIZE "
            "SLOT_OFFSET SLOT_SIZE [FROM TO]...\n");
    return 2;
  }
  long employee_bytes = 0;
  char* employees = read_whole(argv[1], &employee_bytes);
  if (employees == NULL) return fail(argv[1]);
  const long records = employee_bytes / 514;

  const long record_size = atol(argv[3]), slot_offset = atol(argv[4]), slot_size = atol(argv[5]);
  char* slot = malloc((size_t)slot_size);
  FILE* reg = fopen(argv[2], "r+b");
  if (reg == NULL || slot == NULL) return fail(argv[2]);
  for (long n = 0; n < records; ++n) {
    if (employees[n * 514] == 0 && employees[n * 514 + 1] == 0) continue;  /* deleted */
    const long at = n * record_size + slot_offset;
    if (fseek(reg, at, SEEK_SET) != 0 || fread(slot, 1, (size_t)slot_size, reg) != (size_t)slot_size ||
        fseek(reg, at, SEEK_SET) != 0 || fwrite(slot, 1, (size_t)slot_size, reg) != (size_t)slot_size)
      return fail(argv[2]);
  }
  if (close_written(reg) != 0) return fail(argv[2]);
  free(slot);
  free(employees);

  for (int i = 6; i + 1 < argc; i += 2) {
    long size = 0;
    char* bytes = read_whole(argv[i], &size);
    if (bytes == NULL) return fail(argv[i]);
    FILE* out = fopen(argv[i + 1], "wb");
    if (out == NULL) return fail(argv[i + 1]);
    /* Line-sized writes, as a program writes its list and files. */
    for (long at = 0; at < size; at += 128) {
      const long part = size - at < 128 ? size - at : 128;
      if (fwrite(bytes + at, 1, (size_t)part, out) != (size_t)part) return fail(argv[i + 1]);
    }
    if (close_written(out) != 0) return fail(argv[i + 1]);
    free(bytes);
  }
  return 0;
}
