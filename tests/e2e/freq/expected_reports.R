# Writes expected/REPORT.TXT of the FREQ cases from R: the counts by
# table(cut(x, breaks = low + d * (0:G), right = FALSE, include.lowest =
# TRUE)) on the single-precision values (two-way: on the complete pairs), the
# automatic groups by the rules FREQ states, bars floor(100 * count / n),
# laid out in the report's formats.
#   Rscript tests/e2e/freq/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

is_whole <- function(x) all(abs(x - floor(x + 0.5)) < 0.01)
auto_groups <- function(x, gmax) {
  lo <- min(x); hi <- max(x); R <- hi - lo
  if (!is_whole(x)) {
    if (R == 0) return(list(low = lo, high = hi, d = 1, G = 1))
    if (R >= gmax) { d <- ceiling(R / gmax); E <- gmax * d - R; return(list(low = lo - E / 2, high = hi + E / 2, d = d, G = gmax)) }
    return(list(low = lo, high = hi, d = R / gmax, G = gmax))
  }
  d <- ceiling((R + 1) / gmax); list(low = lo, high = hi, d = d, G = ceiling((R + 1) / d))
}
manual_groups <- function(low, high, d) { high <- high + 2 * d; list(low = low, high = high, d = d, G = ceiling((high - low) / d)) }
counts_of <- function(x, g) {
  br <- g$low + g$d * (0:g$G); br[g$G + 1] <- max(br[g$G + 1], max(x))
  as.vector(table(cut(x, breaks = br, right = FALSE, include.lowest = TRUE)))
}
rep_s <- function(s, n) paste(rep(s, max(n, 0)), collapse = "")

header <- function(tab, first, last)
  c("\n", "     Data file: \x0eDATA\x14\n", sprintf("     Title:     %s\n", tab$title), "\n     Function:  FREQ\n",
    sprintf("     Data case no. %d to %d %s\n\n\n", first, last, ""))

one_way <- function(var, x, g, decimals, histogram) {
  cnt <- counts_of(x, g); n <- length(x)
  nz <- which(cnt > 0); f <- min(nz) - 1; l <- max(nz) - 1
  if (abs(g$d - floor(g$d + 0.5)) >= 0.01) decimals <- max(decimals, 2)
  eps <- 10^(-decimals); single <- g$d == eps
  lo <- function(i) g$low + i * g$d; hi <- function(i) g$low + (i + 1) * g$d - eps
  s <- c("                           ONE-WAY FREQUENCY TABLE\n                           -----------------------\n\n",
         sprintf("                         Variable Number: %5d\n", var),
         hsprintf("                         Low Value: %15.2f\n", lo(f)),
         hsprintf("                         High Value: %14.2f\n", hi(l)),
         hsprintf("                         Divisor: %17.2f\n\n", g$d))
  h1 <- "   %s      Group Number           %s  %s         Frequency\n"
  h2 <- "   %s      ------------         ---------%s         ---------\n"
  s <- c(s, if (single) c(sprintf(h1, "       ", "Value", ""), sprintf(h2, "       ", ""))
         else c(sprintf(h1, "", "Begin", "         End  "), sprintf(h2, "", "       -------")))
  for (i in f:l) s <- c(s, if (single) hsprintf("%24d %20.*f %15d\n", i + 1L, as.integer(decimals), lo(i), cnt[i + 1])
                       else hsprintf("%16d %20.*f %14.*f %15d\n", i + 1L, as.integer(decimals), lo(i), as.integer(decimals), hi(i), cnt[i + 1]))
  pad <- if (single) "" else "        "
  s <- c(s, sprintf("       %s                                                 ------\n", pad),
         sprintf("       %s                                        Total:%7d\n\n\n", pad, n))
  if (!histogram) return(s)
  s <- c(s, "\n\n\n", rep_s("-", 79), "\n", "\n                           H I S T O G R A M\n")
  k <- l - f + 1; ids <- f:l
  if (k <= 8) {
    ind <- rep_s("    ", 8 - k); M <- max(cnt[ids + 1]); st <- if (M < 100) 1 else floor(M / 100) + 1
    top <- st; while (top < 1.1 * M) top <- top + st
    s <- c(s, "\n\n", ind, "    Frequency\n", ind, "    ---------\n")
    for (lv in seq(top, st, by = -st)) s <- c(s, ind, sprintf("     %4d  ", lv), ifelse(cnt[ids + 1] >= lv, "   *****", "        "), "\n")
    s <- c(s, ind, "----", rep_s("--------", k + 1), "\n", ind, if (single) "Value:     " else "Begin:     ",
           hsprintf("%8.*f", as.integer(decimals), lo(ids)), "\n")
    if (!single) s <- c(s, ind, "End:       ", hsprintf("%8.*f", as.integer(decimals), hi(ids)), "\n")
    s <- c(s, ind, "Frequency:    ", sprintf("%5d   ", cnt[ids + 1]), "\n\n\n\n")
  } else {
    rule <- paste0("   ---------+", rep_s("-", 65))
    s <- c(s, "\n\n", if (!single) "   Limits:\n   Lower    |\n",
           sprintf("   %s    |    5%% 10%%  15%%  20%%  25%%  30%%  35%%  40%%  45%%  50%%  55%%  60%%  65%%\n", if (single) "Value" else "Upper"),
           rule)
    for (i in ids) {
      bar <- rep_s("*", floor(100 * cnt[i + 1] / n))
      s <- c(s, "   \n            |\n", hsprintf("%11.*f |", as.integer(decimals), lo(i)), bar,
             if (single) "\n            |" else hsprintf("\n%11.*f |", as.integer(decimals), hi(i)), bar)
    }
    s <- c(s, "\n", rule, "\n\n\n\n")
  }
  s
}

two_way <- function(rv, cv, x, y, gr, gc, decr, decc, compress = FALSE) {
  ok <- !is.na(x) & !is.na(y); x <- x[ok]; y <- y[ok]
  s <- c("                          TWO-WAY FREQUENCY TABLE\n                          -----------------------\n\n",
         sprintf("          Row Variable: %9d         Column Variable: %6d\n", rv, cv))
  if (length(x) == 0) return(c(s, "\n          No case has values of both variables.\n\n\n\n"))
  dr <- min(decr, 3); dc <- min(decc, 4); er <- 10^(-dr); ec <- 10^(-dc)
  brr <- gr$low + gr$d * (0:gr$G); brr[gr$G + 1] <- max(brr[gr$G + 1], max(x))
  brc <- gc$low + gc$d * (0:gc$G); brc[gc$G + 1] <- max(brc[gc$G + 1], max(y))
  T <- unclass(table(cut(x, brr, right = FALSE, include.lowest = TRUE), cut(y, brc, right = FALSE, include.lowest = TRUE)))
  rows <- which(rowSums(T) > 0) - 1; cols <- which(colSums(T) > 0) - 1
  cs <- min(cols):max(cols); m <- length(cs); ind <- if (m < 8) rep_s("    ", 8 - m) else ""
  rf <- min(rows); rl <- max(rows)
  sr <- gr$d == er; sc <- gc$d == ec
  s <- c(s, hsprintf("          Low Value: %15.2f      Low Value: %15.2f\n", gr$low + rf * gr$d, gc$low + min(cols) * gc$d),
         hsprintf("          High Value: %14.2f      High Value: %14.2f\n", gr$low + (rl + 1) * gr$d - er, gc$low + (max(cols) + 1) * gc$d - ec),
         hsprintf("          Divisor: %17.2f      Divisor: %17.2f\n\n", gr$d, gc$d))
  if (m > 8) s <- c(s, "\x0f")
  s <- c(s, ind, sprintf("Variable %d:\n", cv), ind, if (sc) "    " else " Low", " Value:", hsprintf("%7.*f", as.integer(dc), gc$low + cs * gc$d), "\n")
  if (!sc) s <- c(s, ind, "High Value:", hsprintf("%7.*f", as.integer(dc), gc$low + (cs + 1) * gc$d - ec), "\n")
  s <- c(s, "\n", ind, sprintf("Variable %d:\n", rv), if (sr) c(ind, "    Value     ") else c(ind, "  Low  High\n", ind, "  Val   Val   "),
         rep_s(" ", 7 * m), "Total\n")
  rule <- c(ind, "------------+", rep_s("-------", m), "+------\n")
  s <- c(s, rule)
  for (r in rows) {
    s <- c(s, ind, if (sr) hsprintf("%10.*f  |", as.integer(dr), gr$low + r * gr$d)
           else hsprintf("%5.*f %5.*f |", as.integer(dr), gr$low + r * gr$d, as.integer(dr), gr$low + (r + 1) * gr$d - er),
           sprintf("%4d   ", T[r + 1, cs + 1]), sprintf("| %4d\n", sum(T[r + 1, ])))
  }
  s <- c(s, rule, ind, "  Totals    |", sprintf("%4d   ", colSums(T)[cs + 1]), sprintf("| %4d\n\n\n\n", sum(T)))
  if (m > 8) s <- c(s, "\x12")
  s
}
sep <- c("\n\n\n", rep_s("=", 78), "\n\n\n")

case <- function(dir, body) {
  out <- file.path("tests/e2e/freq", dir, "expected")
  dir.create(out, showWarnings = FALSE, recursive = TRUE)
  write_report(paste(unlist(body), collapse = ""), file.path(out, "REPORT.TXT"))
}
tab_of <- function(dir) read_tab(file.path("tests/e2e/freq", dir, "data.tab"))
col <- function(tab, v) tab$cols[[v]]
nn <- function(x) x[!is.na(x)]

t <- tab_of("untouched_whole"); x <- col(t, 1)
case("untouched_whole", c(header(t, 1, 30), one_way(1, x, auto_groups(x, 8), 0, TRUE)))
x <- col(t, 3)
case("manual_single", c(header(t, 1, 30), one_way(3, x, manual_groups(0, 20, 1), 0, TRUE)))
x1 <- col(t, 1); x2 <- col(t, 2)
case("auto_nonwhole", c(header(t, 1, 30), one_way(1, x1, auto_groups(x1, 8), 0, TRUE), sep,
                        one_way(2, x2, auto_groups(x2, 8), 2, TRUE)))
case("twoway_manual", c(header(t, 1, 30), two_way(5, 6, col(t, 5), col(t, 6), manual_groups(1, 9, 1), manual_groups(0, 11, 2), 0, 0)))
case("twoway_wide", c(header(t, 1, 30), two_way(5, 6, col(t, 5), col(t, 6), manual_groups(1, 9, 1), manual_groups(0, 11, 1), 0, 0)))
x <- col(t, 4)
case("constant", c(header(t, 1, 30), one_way(4, x, list(low = min(x), high = max(x), d = 1, G = 1), 1, FALSE)))
t <- tab_of("no_common")
case("no_common", c(header(t, 1, 6), two_way(1, 2, col(t, 1), col(t, 2), NULL, NULL, 0, 0)))
