# Writes the expected reports of the MEAN cases from R: the means by
# aggregate() over the truncated group values, scaled, laid out in the
# report's formats, on the single-precision values. Run from the repository
# root:
#   Rscript tests/e2e/mean/expected_reports.R
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

mean_report <- function(tab, first, last, g, lo, hi, deps, factors = rep(1, length(deps)), name = "DATA") {
  o <- sprintf("\n          Data file : \016%s\024\n", name)
  o <- paste0(o, sprintf("          Title : %s\n\n", tab$title), "          Function : MEAN\n",
              sprintf("          Data case no. %d to %d\n\n", first, last))
  p <- length(deps)
  if (p > 10) o <- paste0(o, "\017")
  o <- paste0(o, " Case", strrep(" ", (p * 7 + 7) %/% 2 - 3), "Variable\n")
  after <- which(deps > g)
  cols <- if (length(after)) append(deps, g, after = after[1] - 1) else c(deps, g)
  o <- paste0(o, "  No.", paste(sprintf("%7d", cols), collapse = ""), "\n", strrep("-", p * 7 + 13), "\n")
  x <- tab$cols[[g]][first:last]
  tr <- trunc(x)
  use <- !is.na(x) & tr >= lo & tr <= hi
  levels <- sort(unique(tr[use]))
  d <- data.frame(G = tr[use])
  for (v in deps) d[[paste0("v", v)]] <- tab$cols[[v]][first:last][use]
  # aggregate() drops a group whose variable is all missing: those cells stay blank.
  m <- lapply(seq_along(deps), function(k) {
    a <- aggregate(x ~ G, data = data.frame(G = d$G, x = d[[paste0("v", deps[k])]]), FUN = mean)
    setNames(a$x * factors[k], a$G)
  })
  case <- tab$n + 1
  for (l in levels) {
    o <- paste0(o, sprintf(" %3d  ", case))
    for (v in cols) {
      if (v == g) { o <- paste0(o, sprintf("%6d ", l)); next }
      mk <- m[[which(deps == v)]][as.character(l)]
      o <- paste0(o, if (is.na(mk)) strrep(" ", 7) else hsprintf("%7.1f", mk))
    }
    o <- paste0(o, "\n")
    case <- case + 1
  }
  o <- paste0(o, strrep("-", p * 7 + 13), sprintf("\n%d case(s) of data have been transferred\n", length(levels)), "\n")
  if (p > 10) o <- paste0(o, "\022")
  paste0(o, "\014")
}

case <- function(dir, ...) {
  tab <- read_tab(file.path("tests/e2e/mean", dir, "data.tab"))
  dir.create(file.path("tests/e2e/mean", dir, "expected"), showWarnings = FALSE)
  write_report(mean_report(tab, ...), file.path("tests/e2e/mean", dir, "expected", "REPORT.TXT"))
}

case("scaling", first = 1, last = 8, g = 2, lo = 1, hi = 4, deps = c(3, 4), factors = c(10, 1))
case("wide", first = 1, last = 8, g = 1, lo = 1, hi = 300, deps = 2:12)
