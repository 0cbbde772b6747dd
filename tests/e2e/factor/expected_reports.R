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

# Covariance: the adjusted table as drop1() of lm(y ~ R + A + x), adjusted
# means as the fitted means at the mean covariate.
tab <- read_tab(file.path(dir, "covariance/data.tab"))
cov_check <- function(d, ss, df) {
  fit <- lm(y ~ F1 + F2 + x, data = d)
  dr <- drop1(fit)
  assign("cov_expect", list(R = dr$`Sum of Sq`[2], A = dr$`Sum of Sq`[3], E = deviance(fit)), envir = globalenv())
}
rep <- factor_report(tab, 7, c("One Factor Randomized Complete Block Design", ""),
                     list(F(1, 1, 4, "Replication"), F(2, 1, 3, "Factor A")),
                     list(T(1, "Replication"), T(2, "Factor A"), T(-3, "Error")), 4, check = cov_check, covariate = 3)
e <- cov_expect
shown <- function(x) sprintf("%13.3f", rnd(x, 3))
stopifnot(grepl(paste0("Replication      3 ", shown(e$R)), rep, fixed = TRUE),
          grepl(paste0("Factor A         2 ", shown(e$A)), rep, fixed = TRUE),
          grepl(paste0("Error            5 ", shown(e$E)), rep, fixed = TRUE))
d <- data.frame(R = factor(tab$cols[[1]]), A = factor(tab$cols[[2]]), x = tab$cols[[3]], y = tab$cols[[4]])
fit <- lm(y ~ R + A + x, data = d)
nd <- expand.grid(R = levels(d$R), A = levels(d$A), x = mean(d$x))
adj <- tapply(predict(fit, nd), nd$A, mean)
for (j in 1:3) stopifnot(grepl(sprintf("%9.3f\n", rnd(adj[j], 3)), rep, fixed = TRUE))
write_report(rep, file.path(dir, "covariance/expected/REPORT.TXT"))

# Reading rules: the six plots of cases 1-6, case 4's treatment rounded to 2.
tab <- read_tab(file.path(dir, "kept/data.tab"))
tab$cols <- lapply(tab$cols, function(x) x[1:6])
tab$cols[[2]] <- floor(tab$cols[[2]] + 0.5)
tab$n <- 6
write_report(factor_report(tab, 7, c("One Factor Randomized Complete Block Design", ""),
                           list(F(1, 1, 3, "Replication"), F(2, 1, 2, "Factor A")),
                           list(T(1, "Replication"), T(2, "Factor A"), T(-3, "Error")), 4, shown_last = 7),
             file.path(dir, "kept/expected/REPORT.TXT"))

# CRD factorial: the error is the within-combination variation of aov(y ~ A * B).
tab <- read_tab(file.path(dir, "crd/data.tab"))
crd_check <- function(d, ss, df) {
  r <- summary(aov(y ~ F2 * F3, data = d))[[1]]$`Sum Sq`
  stopifnot(all.equal(ss, r))
}
write_report(factor_report(tab, 1, c("Two Factor Completely Randomized Design", ""),
                           list(F(1, 1, 3, "Replication"), F(2, 1, 2, "Factor A"), F(3, 1, 3, "Factor B")),
                           list(T(2, "Factor A"), T(4, "Factor B"), T(6, "AB"), T(-7, "Error")), c(4, 5),
                           check = crd_check),
             file.path(dir, "crd/expected/REPORT.TXT"))

# No error df: the estimate 5 fills the lost plot.
tab <- read_tab(file.path(dir, "no_error_df/data.tab"))
write_report(factor_report(tab, 7, c("One Factor Randomized Complete Block Design", ""),
                           list(F(1, 1, 2, "Replication"), F(2, 1, 2, "Factor A")),
                           list(T(1, "Replication"), T(2, "Factor A"), T(-3, "Error")), 3,
                           estimates = list("3" = list("4" = 5))),
             file.path(dir, "no_error_df/expected/REPORT.TXT"))
