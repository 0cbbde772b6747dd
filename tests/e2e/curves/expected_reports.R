# Writes expected/REPORT.TXT of the CURVES cases from R: for each case a
# line of 117 characters, the symbol of each curve in column
# trunc((x - zero) / divisor + 0.5) + 12 (9 below 0, 113 from 100 on), a
# later curve over an earlier one.
#   Rscript tests/e2e/curves/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")

curves_report <- function(tab, curves, first, last) {
  s <- c("\n\n         Data file : \x0eDATA\x14\n", sprintf("          Title : %s\n\n\n", tab$title),
         "          Function : CURVES\n", sprintf("          Data case no. %d to %d\n\n", first, last),
         "Var. No.     0-Point       Divisor      Symbol      Text")
  for (cv in curves)
    s <- c(s, sprintf("\n  %4d         %4d        %s          %s       %s", cv$var, cv$zero,
                      substr(sprintf("%5.10f", cv$div), 1, 7), cv$sym, tab$vars[[cv$var]]$desc))
  rule <- paste0(strrep("-", 114), "\r\n")
  s <- c(s, "\x0f", "\n\nCase No.   0        10        20        30        40        50        60        70        80        90       100\n", rule)
  for (c in first:last) {
    line <- strsplit(sprintf("%-117s", sprintf("%5d", c)), "")[[1]]
    line[11] <- "|"; line[113] <- "|"
    for (cv in curves) {
      x <- tab$cols[[cv$var]][c]
      if (is.na(x)) next
      p <- trunc((x - cv$zero) / cv$div + 0.5)
      col <- if (p < 0) 9 else if (p >= 100) 113 else p + 12
      line[col + 1] <- cv$sym
    }
    s <- c(s, paste(line, collapse = ""), "\n")
  }
  paste(c(s, rule, "\x12"), collapse = "")
}

case <- function(dir, curves) {
  tab <- read_tab(file.path("tests/e2e/curves", dir, "data.tab"))
  out <- file.path("tests/e2e/curves", dir, "expected")
  dir.create(out, showWarnings = FALSE, recursive = TRUE)
  write_report(curves_report(tab, curves, 1, tab$n), file.path(out, "REPORT.TXT"))
}
case("two_curves", list(list(var = 1, zero = 0, div = 1, sym = "*"), list(var = 2, zero = 0, div = 1, sym = "o"),
                        list(var = 3, zero = -20, div = 1, sym = " ")))
case("missing", list(list(var = 1, zero = 0, div = 1, sym = "*")))
