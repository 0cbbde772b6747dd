# Writes expected/REPORT.TXT of the CHISQR cases from R: expected values and
# Pearson's statistic from chisq.test(correct = FALSE), Yates' statistic
# written out (chisq.test(correct = TRUE) differs when |O - E| < 0.5), the
# probability pchisq(lower.tail = FALSE) rounded to four decimals as CHISQR
# prints it, laid out in the report's formats.
#   Rscript tests/e2e/chisqr/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")

r2 <- function(v) floor(v * 100 + 0.5) / 100

# O: the selected table (rows and columns in selection order); rows, cols:
# their item numbers in the full table.
chisqr_report <- function(O, rows = seq_len(nrow(O)), cols = seq_len(ncol(O)), disk = NULL) {
  R <- nrow(O); C <- ncol(O); N <- sum(O)
  E <- outer(rowSums(O), colSums(O)) / N
  yates <- R <= 2 && C <= 2
  contrib <- if (yates) (abs(O - E) - 0.5)^2 / E else (O - E)^2 / E
  s <- if (is.null(disk)) "\n\n         Data file : \x0eKeyboard Entry\x14\n" else
    c(sprintf("\n\n         Data file : \x0e%s\x14\n", disk$name), sprintf("          Title : %s\n\n\n", disk$title))
  s <- c(s, "          Function : CHI-SQUARE\n")
  if (!is.null(disk)) s <- c(s, sprintf("          Starting at Data case no. %d\n", disk$first))
  for (i in 1:R) {
    for (j in 1:C) s <- c(s, sprintf("\n(%-2d, %2d)  Observation:  %d", i, j, as.integer(O[i, j])))
    s <- c(s, "\n")
  }
  for (i in 1:R) {
    s <- c(s, "\n\n", "                   Expected     Contribution to\n", "(Row,Col)           Value          Chi-square\n")
    for (j in 1:C) {
      if (E[i, j] < 1) s <- c(s, sprintf("            Expected value in row %d, column %d, is less than one.\n", rows[i], cols[j]))
      s <- c(s, sprintf("(%-3d,%3d)         %8.2f             %5.2f\n", rows[i], cols[j], r2(E[i, j]), r2(contrib[i, j])))
    }
    s <- c(s, sprintf("Chi-square for rows:   %8.7f\n", sum(contrib[i, ])))
  }
  s <- c(s, "\n\nChi-square for columns:\n")
  for (j in 1:C) s <- c(s, sprintf("     Column %3d     %8.7f\n", cols[j], sum(contrib[, j])))
  x <- sum(contrib); df <- (R - 1) * (C - 1)
  if (!yates && R > 1 && C > 1) stopifnot(abs(x - suppressWarnings(chisq.test(O, correct = FALSE))$statistic) < 1e-9)
  q <- if (df == 0 || x / df > 20 || (df > 10 && x / df > 5)) 0 else round(pchisq(x, df, lower.tail = FALSE), 4)
  s <- c(s, sprintf("\nTotal Chi-square   = %8.7g\nDegrees of Freedom = %4d\nProbability        = ", x, df),
         if (q == 0) "------\n" else sprintf("%8.7f\n", q))
  if (sum(E < 5) / (R * C) > 1 / 3)
    s <- c(s, "\n\nWARNING : More than 1/3 of the cells have expected values less than five\n\n")
  paste(c(s, "\x0c"), collapse = "")
}

case <- function(dir, ...) {
  out <- file.path("tests/e2e/chisqr", dir, "expected")
  dir.create(out, showWarnings = FALSE, recursive = TRUE)
  write_report(chisqr_report(...), file.path(out, "REPORT.TXT"))
}

case("keyboard_2x3", matrix(c(10, 20, 30, 40, 50, 60), 2, byrow = TRUE))
case("keyboard_yates", matrix(c(12, 5, 3, 10), 2, byrow = TRUE))
case("keyboard_large", matrix(c(9999, 9999, 9999, 9999, 120, 250, 9999, 30), 2, byrow = TRUE))
case("keyboard_low", matrix(c(2, 3, 10, 2, 3, 10, 4, 4, 20), 3, byrow = TRUE))

# The disk table: 3 x 4 counts from case 3 on, row by row; 7.6 is read as 7,
# 0.7 as 0 and replaced by 1 on request. Rows 1 and 3, columns 2 to 4.
tab <- read_tab("tests/e2e/chisqr/disk_subset/data.tab")
v <- trunc(tab$cols[[2]][3:14]); v[v == 0] <- 1
full <- matrix(v, 3, byrow = TRUE)
case("disk_subset", full[c(1, 3), 2:4], rows = c(1, 3), cols = 2:4,
     disk = list(name = "DATA", title = tab$title, first = 3))
case("keyboard_1x3", matrix(c(5, 10, 15), 1))
case("keyboard_zero", matrix(c(1, 2, 3, 2, 4, 6), 2, byrow = TRUE))
