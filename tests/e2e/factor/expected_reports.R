# Writes the expected reports of the FACTOR cases from R (factor_report.R).
# Run from the repository root:
#   Rscript tests/e2e/factor/expected_reports.R
source("tests/e2e/factor/factor_report.R")
dir <- "tests/e2e/factor"
F <- function(var, lo, hi, name) list(var = var, lo = lo, hi = hi, name = name)
T <- function(k, name) list(k = k, name = name)

# Oats: the strata of aov() with Error() and Yates's table (block SS 15875.3,
# varieties 1786.4, whole-plot error 6013.3, nitrogen 20020.5, V x N 321.7,
# subplot error 7968.8).
tab <- read_tab(file.path(dir, "oats/data.tab"))
oats_check <- function(d, ss, df) {
  s <- summary(aov(y ~ F2 * F3 + Error(F1 / F2), data = d))
  r <- c(s[[1]][[1]]$`Sum Sq`, s[[2]][[1]]$`Sum Sq`, s[[3]][[1]]$`Sum Sq`)
  stopifnot(all.equal(ss, r[c(1, 2, 3, 4, 5, 6)]))
}
write_report(factor_report(tab, 9, c("Randomized Complete Block Design for Factor A, with", "Factor B a Split Plot on A"),
                           list(F(1, 1, 6, "Replication"), F(2, 1, 3, "Factor A"), F(3, 1, 4, "Factor B")),
                           list(T(1, "Replication"), T(2, "Factor A"), T(-3, "Error"), T(4, "Factor B"), T(6, "AB"),
                                T(-7, "Error")), 4, check = oats_check),
             file.path(dir, "oats/expected/REPORT.TXT"))

# One lost plot filled with its Yates value: error SS and df as lm() without it.
tab <- read_tab(file.path(dir, "rcbd_missing/data.tab"))
missing_check <- function(d, ss, df) {
  fit <- lm(y ~ F1 + F2, data = d[-5, ])
  stopifnot(abs(ss[3] - deviance(fit)) < 1e-6, df[3] == df.residual(fit))
}
write_report(factor_report(tab, 7, c("One Factor Randomized Complete Block Design", ""),
                           list(F(1, 1, 4, "Replication"), F(2, 1, 3, "Factor A")),
                           list(T(1, "Replication"), T(2, "Factor A"), T(-3, "Error")), 4,
                           estimates = list("4" = list("5" = 24.666666667)), check = missing_check),
             file.path(dir, "rcbd_missing/expected/REPORT.TXT"))

# Strip plot: the three strata of aov() with Error(R / (A + B)).
tab <- read_tab(file.path(dir, "strip/data.tab"))
strip_check <- function(d, ss, df) {
  s <- summary(aov(y ~ F2 * F3 + Error(F1 / (F2 + F3)), data = d))
  r <- unlist(lapply(s, function(x) x[[1]]$`Sum Sq`))
  # strata: F1; F1:F2 (A, Error a); F1:F3 (B, Error b); Within (AB, Error c)
  stopifnot(all.equal(unname(r), ss))
}
write_report(factor_report(tab, 31, c("Two Factor Randomized Complete Block Design using Strip Plots", ""),
                           list(F(1, 1, 3, "Replication"), F(2, 1, 3, "Horizontal Factor A"), F(3, 1, 2, "Vertical Factor B")),
                           list(T(1, "Replication"), T(2, "Horizontal Factor A"), T(-3, "Error (a)"),
                                T(4, "Vertical Factor B"), T(-5, "Error (b)"), T(6, "AB"), T(-7, "Error (c)")), 4,
                           check = strip_check),
             file.path(dir, "strip/expected/REPORT.TXT"))

# Combined over locations: blocks within locations are the error of locations.
tab <- read_tab(file.path(dir, "combined/data.tab"))
combined_check <- function(d, ss, df) {
  s <- summary(aov(y ~ F1 * F3 + Error(F1 / F2), data = d))
  r <- unlist(lapply(s, function(x) x[[1]]$`Sum Sq`))
  stopifnot(all.equal(unname(r), ss))
}
write_report(factor_report(tab, 15, c("One Factor Randomized Complete Block Design Combined over",
                                      "Locations (or Combined over Years)"),
                           list(F(1, 1, 2, "Location"), F(2, 1, 3, "Replication"), F(3, 1, 4, "Factor A")),
                           list(T(1, "Location"), T(-3, "Error"), T(4, "Factor A"), T(5, "LA"), T(-7, "Error")), c(4, 5),
                           check = combined_check),
             file.path(dir, "combined/expected/REPORT.TXT"))

# The oats split plot typed as K values: the figures of design 9.
tab <- read_tab(file.path(dir, "custom/data.tab"))
write_report(factor_report(tab, 35, NULL,
                           list(F(1, 1, 6, "Factor A"), F(2, 1, 3, "Factor B"), F(3, 1, 4, "Factor C")),
                           list(T(1, "Factor A"), T(2, "Factor B"), T(-3, "Error"), T(4, "Factor C"), T(6, "BC"),
                                T(-7, "Error")), 4, check = oats_check),
             file.path(dir, "custom/expected/REPORT.TXT"))
