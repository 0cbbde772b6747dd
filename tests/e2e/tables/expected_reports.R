# Writes the expected reports of the TABLES cases from R: for every subset of
# the grouping variables (the first the slowest bit), aggregate() of each
# data variable over the subset's values with length, mean and sd (two-pass),
# SE = sd / sqrt(n), CV = 100 sd / mean; the missing group value a level of
# its own, listed first. Laid out in the report's formats, on the
# single-precision values. Run from the repository root:
#   Rscript tests/e2e/tables/expected_reports.R
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

cut_to <- function(s, w) { s <- substr(s, 1, w); paste0(strrep(" ", max(0, w - nchar(s))), s, " ") }
spaces <- function(n) strrep(" ", max(0, n))

tables_report <- function(tab, first, last, groups, data, want = c(TRUE, TRUE, TRUE, TRUE), name = "DATA") {
  wid <- function(v) { d <- tab$vars[[v]]$digits; d[1] + d[2] + 1 }
  dec <- function(v) tab$vars[[v]]$digits[2]
  g <- length(groups); dn <- length(data); s <- sum(want)
  o <- paste0(sprintf("     Data file:  \016%s\024\n", name), sprintf("     Title:      %s\n", tab$title),
              "\n     Function: TABLES\n", sprintf("     Data case no. %d to %d.\n", first, last),
              if (g > 1) "\n     Mean tables for these group variables:\n" else "\n     Mean table for this group variable:\n")
  for (v in groups) o <- paste0(o, sprintf("          Variable %d: %s\n", v, tab$vars[[v]]$desc))
  o <- paste0(o, if (dn > 1) "\n     And these data variables:\n" else "\n     And this data variable:\n")
  for (v in data) o <- paste0(o, sprintf("          Variable %d: %s\n", v, tab$vars[[v]]$desc))
  GW <- sum(sapply(groups, wid) + 1); DW <- sum(sapply(data, wid) + 2) * s
  I <- max(0, trunc((68 - GW - DW) / 2))
  if (GW + DW + I > 74) o <- paste0(o, "\017")
  rows <- first:last
  gv <- lapply(groups, function(v) tab$cols[[v]][rows])
  # The missing value as a level: -Inf sorts it first.
  gk <- lapply(gv, function(x) ifelse(is.na(x), -Inf, x))
  rule <- paste0(spaces(I), strrep("-", GW), "-+-", strrep("-", DW), "+-----\n")
  stored <- list()
  for (t in 0:(2^g - 1)) {
    inside <- sapply(seq_len(g), function(k) bitwAnd(t, 2^(g - k)) > 0)
    o <- paste0(o, "\n\n\n\n", spaces(I), spaces(GW %/% 2 - 7), "Group Variable", if (g > 1) "s" else " ",
                spaces(GW %/% 2 - 7), spaces(DW %/% 2 - 4), "Data Variable", if (dn > 1) "s" else "", "\n",
                spaces(I + GW + 2))
    for (v in data) for (k in which(want)) o <- paste0(o, cut_to(c("Mean", "Sd Dev", "Sd Err", "Co Var")[k], wid(v) + 1))
    o <- paste0(o, "\n", spaces(I))
    for (v in groups) o <- paste0(o, cut_to(sprintf("%d", v), wid(v)))
    o <- paste0(o, " | ")
    for (v in data) for (k in seq_len(s))
      o <- paste0(o, if (wid(v) <= 4) cut_to(sprintf("%d", v), wid(v) + 1) else paste0(substr(cut_to(sprintf("%d", v), wid(v) - 2), 1, wid(v) - 2), "    "))
    o <- paste0(o, "|Count\n", rule)
    lev <- lapply(gk, function(x) sort(unique(x)))
    combos <- expand.grid(rev(lev[inside]), KEEP.OUT.ATTRS = FALSE)
    combos <- combos[, rev(seq_len(ncol(combos))), drop = FALSE]
    if (sum(inside) == 0) combos <- data.frame(dummy = 0)
    at <- FALSE
    for (r in seq_len(nrow(combos))) {
      sel <- rep(TRUE, length(rows)); vals <- rep(NA, g)
      for (k in which(inside)) { kk <- which(which(inside) == k); vals[k] <- combos[r, kk]; sel <- sel & gk[[k]] == vals[k] }
      line <- spaces(I)
      for (k in seq_len(g)) {
        v <- groups[k]
        txt <- if (!inside[k]) "*" else if (vals[k] == -Inf) "Missing" else hsprintf(sprintf("%%%d.%df", wid(v), dec(v)), vals[k])
        line <- paste0(line, cut_to(txt, wid(v)))
      }
      line <- paste0(line, " | ")
      ns <- c(); means <- c()
      for (v in data) {
        y <- tab$cols[[v]][rows][sel]; y <- y[!is.na(y)]; n <- length(y)
        ns <- c(ns, n); means <- c(means, if (n > 0) mean(y) else NA)
        m <- mean(y); sdv <- if (n >= 2) sd(y) else 0
        st <- c(m, sdv, if (n >= 2) sdv / sqrt(n) else 0, if (n == 1) 0 else if (n >= 2 && sum(y) != 0) 100 * sdv / m else NA)
        f <- sprintf("%%%d.%df", wid(v) + 1, dec(v) + 1)
        for (k in which(want)) line <- paste0(line, cut_to(if (n == 0 || is.na(st[k])) "N/A" else hsprintf(f, st[k]), wid(v) + 1))
      }
      stored[[length(stored) + 1]] <- c(ifelse(inside, vals, NA), means)
      if (max(ns) == 0) next
      differ <- any(ns != max(ns)); at <- at || differ
      o <- paste0(o, line, sprintf("|%4d%s\n", max(ns), if (differ) "@" else " "))
    }
    o <- paste0(o, rule)
    if (at) o <- paste0(o, "\n\n     NOTICE: Because of some missing values in your data file, the counts\n",
                        "             which are marked with at signs (@) are not correct for every data\n",
                        "             variable.  The indicated counts are simply the maximum counts\n",
                        "             accross all data variables.\n")
  }
  if (GW + DW + I > 74) o <- paste0(o, "\022")
  list(text = o, stored = do.call(rbind, stored))
}

case <- function(dir, ...) {
  tab <- read_tab(file.path("tests/e2e/tables", dir, "data.tab"))
  dir.create(file.path("tests/e2e/tables", dir, "expected"), showWarnings = FALSE)
  r <- tables_report(tab, ...)
  write_report(r$text, file.path("tests/e2e/tables", dir, "expected", "REPORT.TXT"))
  # The appended cases for expected_files.py: grouping values (-Inf the
  # missing value, NA outside the table), then each data variable's mean.
  write.table(r$stored, file.path("tests/e2e/tables", dir, "stored.txt"), row.names = FALSE, col.names = FALSE)
}

case("warpbreaks", first = 1, last = 54, groups = c(1, 2), data = 3)
case("missing", first = 1, last = 6, groups = 1, data = c(2, 3), want = c(TRUE, TRUE, FALSE, TRUE))
