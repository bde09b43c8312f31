/* Included by libxlsxwriter's common.h when it is built with USE_R_LANG: the
   library then writes every message through REprintf instead of to stderr.
   keldran builds it so and defines REprintf to drop them; it reports each
   failure with its own error number. */
#ifndef KELDRAN_XLSXWRITER_QUIET_R_H
#define KELDRAN_XLSXWRITER_QUIET_R_H

void REprintf(const char* format, ...);

#endif
