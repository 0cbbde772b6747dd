# Writes expected/REPORT.TXT of each CORR case from R: means, var(), cov(),
# the line from lm() and its slope test from cor.test() on the
# single-precision values of the cases both variables have, laid out in the
# report's formats.
#   Rscript tests/e2e/corr/expected_reports.R   (from the repository root)
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

rule <- paste0("\n ", strrep("-", 78), "\n")

pair_block <- function(tab, xv, yv, first, last) {
  x <- tab$cols[[xv]][first:last]; y <- tab$cols[[yv]][first:last]
  ok <- !is.na(x) & !is.na(y); x <- x[ok]; y <- y[ok]; n <- length(x)
  nx <- tab$vars[[xv]]$desc; ny <- tab$vars[[yv]]$desc
  if (n == 0) return(hsprintf("\n N = 0 for variables %4d %s and %4d %s\n", xv, nx, yv, ny))
  o <- rule
  for (v in list(list(xv, nx, x), list(yv, ny, y))) {
    o <- paste0(o, hsprintf("\n %s\n", v[[2]]), hsprintf(" Variable %4d   Average = %10.2f\n", v[[1]], mean(v[[3]])))
    if (n > 1) o <- paste0(o, hsprintf(" Variance = %11.2f\n", var(v[[3]])))
  }
  o <- paste0(o, hsprintf("\n Number = %d\n", n))
  if (n <= 2) return(o)
  if (var(x) == 0 && var(y) == 0) return(paste0(o, "\n Perfect Correlation\n", "\n No variation in data\n"))
  if (var(x) == 0) return(paste0(o, "\n No variation in data\n"))
  if (var(y) == 0) {
    # No variation in Y: slope 0 through the mean, r, t and s 0 (cor() has no value).
    a <- mean(y); b <- 0; s <- 0; t <- 0; p <- 1; r <- 0
  } else {
    fit <- lm(y ~ x); a <- coef(fit)[[1]]; b <- coef(fit)[[2]]
    s <- summary(fit)$coefficients[2, 2]
    ct <- cor.test(x, y); t <- abs(ct$statistic[[1]]); p <- ct$p.value; r <- cor(x, y)
  }
  paste0(o, hsprintf("\n Covariance = %11.2f    Correlation = %8.3f\n", cov(x, y), r),
         hsprintf("\n Intercept = %8.2f    Slope = %8.3f    Standard Error = %8.3f\n", a, b, s),
         hsprintf("\n Student's T value = %9.3f    Probability = %6.3f\n\n", t, p))
}

corr_report <- function(tab, pairs, first, last, name = "DATA") {
  o <- paste0(hsprintf("\n          Data file : \016%s\024\n", name), hsprintf("          Title : %s\n\n", tab$title),
              "          Function : CORR\n", hsprintf("          Data case no. %d to %d\n\n", first, last))
  for (p in pairs) o <- paste0(o, pair_block(tab, p[1], p[2], first, last))
  paste0(o, rule, "\n", "\014")
}

case <- function(dir, ...) {
  tab <- read_tab(file.path("tests/e2e/corr", dir, "data.tab"))
  dir.create(file.path("tests/e2e/corr", dir, "expected"), showWarnings = FALSE)
  write_report(corr_report(tab, ...), file.path("tests/e2e/corr", dir, "expected", "REPORT.TXT"))
}

case("pairs", pairs = list(c(2, 3), c(1, 3), c(4, 3), c(2, 4), c(4, 5), c(6, 1), c(7, 1), c(7, 8)), first = 1, last = 10)
case("wheat", pairs = list(c(2, 6), c(4, 6), c(1, 6)), first = 1, last = 12)
