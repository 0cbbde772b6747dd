# Writes expected/REPORT.TXT of each STAT case from R: the statistics worked
# out in R (mean, var, sd, and the skewness and kurtosis coefficients with
# their standard errors written out, pt() for the probabilities) on the
# single-precision values, laid out in the report's formats.
#   Rscript tests/e2e/stat/expected_reports.R   (from the repository root)
source("tests/e2e/stat/stat_report.R")

case <- function(dir, ...) {
  tab <- read_tab(file.path("tests/e2e/stat", dir, "data.tab"))
  dir.create(file.path("tests/e2e/stat", dir, "expected"), showWarnings = FALSE)
  write_report(stat_report(tab, ...), file.path("tests/e2e/stat", dir, "expected", "REPORT.TXT"))
}

case("shape", vars = 1:4, skew = TRUE, first = 1, last = 12)
case("edge", vars = c(1, 2, 4), skew = FALSE, first = 2, last = 7)
case("wheat", vars = c(4, 6), skew = TRUE, first = 1, last = 12)
