# STAT's report laid out from statistics worked out in R; used by the
# expected-report scripts of the STAT and ANOVA-1 cases.
source("tests/e2e/stat/read_tab.R")

stat_report <- function(tab, vars, skew, first, last, name = "DATA") {
  rule <- "         --------------------------------------------------------\n"
  srule <- "   -------------------------------------------------------------------------\n"
  o <- sprintf("\n          Data file : \016%s\024\n", name)
  o <- paste0(o, sprintf("          Title : %s\n\n", tab$title), "          Function : STAT\n",
              sprintf("          Data case no. %d to %d\n", first, last))
  st <- lapply(vars, function(v) {
    x <- tab$cols[[v]][first:last]; x <- x[!is.na(x)]; n <- length(x)
    s <- list(n = n, sum = sum(x), min = if (n) min(x) else 0, max = if (n) max(x) else 0,
              mean = if (n) mean(x) else 0, var = 0, sd = 0, se = 0)
    if (n >= 2) { s$var <- var(x); s$sd <- sd(x); s$se <- sqrt(var(x) / n) }
    if (n >= 10) {
      d <- x - mean(x); ss <- sum(d^2); v <- s$var
      g1 <- if (v > 0) n * sum(d^3) / ((n - 1) * (n - 2)) / v / sqrt(v) else 0
      g2 <- if (v > 0) n * ((n + 1) * sum(d^4) - 3 * (n - 1) * ss^2 / n) / ((n - 1) * (n - 2) * (n - 3)) / v^2 else 0
      t1 <- g1 / sqrt(6 * n * (n - 1) / ((n - 2) * (n + 1) * (n + 3)))
      t2 <- g2 / sqrt(24 * n * (n - 1)^2 / ((n - 3) * (n - 2) * (n + 3) * (n + 5)))
      s$shape <- c(g1, t1, 1 - pt(abs(t1), n - 1), g2, t2, 1 - pt(abs(t2), n - 1))
    }
    s
  })
  o <- paste0(o, "\n\n          Variable   No. of\n", "           Number     Cases     Minimum     Maximum          Sum\n", rule)
  for (i in seq_along(vars)) {
    s <- st[[i]]
    o <- paste0(o, sprintf("\n           %s\n", tab$vars[[vars[i]]]$desc), sprintf("           %4d %10d ", vars[i], s$n),
                if (s$n == 0) sprintf("                         %12.3f\n", s$sum)
                else sprintf("%12.3f %11.3f %12.3f\n", s$min, s$max, s$sum))
  }
  o <- paste0(o, "\n", rule, "\n")
  o <- paste0(o, "\n          Variable                          Standard    Standard\n",
              "           Number     Mean      Variance    Deviation   Error\n", rule)
  for (i in seq_along(vars)) {
    s <- st[[i]]
    o <- paste0(o, sprintf("\n           %4d %10.3f %13.3f %12.3f %10.3f\n", vars[i], s$mean, s$var, s$sd, s$se))
  }
  o <- paste0(o, "\n", rule, "\n")
  if (skew) {
    o <- paste0(o, "\n    Variable\n", "     Number     Skewness     T-val     Prob     Kurtosis     T-val     Prob\n", srule)
    for (i in seq_along(vars)) {
      p <- st[[i]]$shape
      if (!is.null(p)) o <- paste0(o, sprintf("\n     %4d %14.4f %9.4f %8.4f %12.4f %9.4f %8.4f\n", vars[i], p[1], p[2], p[3], p[4], p[5], p[6]))
    }
    o <- paste0(o, "\n", srule, "\n")
  }
  paste0(o, "\014")
}
