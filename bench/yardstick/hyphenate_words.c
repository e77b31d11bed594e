// The speed yardstick for the cutting tool: libhyphen with the French patterns, as a process.
// Reads one UTF-8 word per line on standard input and prints it with its hyphenation points
// marked "=", like segment_items prints its pieces.
#include <hyphen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  const char* patterns = argc > 1 ? argv[1] : "/usr/share/hyphen/hyph_fr.dic";
  HyphenDict* dict = hnj_hyphen_load(patterns);
  if (!dict) {
    fprintf(stderr, "hyphenate_words: cannot load %s\n", patterns);
    return 2;
  }
  char* line = NULL;
  size_t capacity = 0;
  ssize_t n;
  char* hyphens = NULL;
  char* marked = NULL;
  size_t room = 0;
  while ((n = getline(&line, &capacity, stdin)) > 0) {
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
    if ((size_t)n * 2 + 8 > room) {
      room = (size_t)n * 2 + 8;
      hyphens = realloc(hyphens, room);
      marked = realloc(marked, room);
    }
    char** rep = NULL;
    int* pos = NULL;
    int* cut = NULL;
    marked[0] = 0;
    if (n > 0) hnj_hyphen_hyphenate2(dict, line, (int)n, hyphens, marked, &rep, &pos, &cut);
    if (rep) {
      for (ssize_t i = 0; i < n; ++i) free(rep[i]);
      free(rep);
      free(pos);
      free(cut);
    }
    fputs(marked, stdout);
    fputc('\n', stdout);
  }
  free(line);
  free(hyphens);
  free(marked);
  hnj_hyphen_free(dict);
  return 0;
}
